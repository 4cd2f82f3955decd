#pragma once

#include "core/GameConfiguration.h"
#include "core/IRestartable.h"
#include "core/LevelData.h"
#include "core/PowerupType.h"
#include "platform/time/StepHandle.h"
#include "systems/IGameScreen.h"
#include "ui/BaseScreen.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillaby
{

class BuyPowerupsWidget;
class PowerupButton;
class GameState;
class GoalsWidget;
class ScoreWidget;
class TilePools;

// The screen of the game scene, on the object named "GameScreen": starts the
// level on its first frame, switches the board's systems on and off, and
// carries out restarts.
class GameScreen : public BaseScreen, public IRestartable, public IGameScreen
{
public:
    // Set in the scene; must outlive the screen.
    const GameConfiguration* GameConfig = nullptr;
    // The level played when the scene was not entered from the level map.
    int LevelNumber = 1;

    // Steps of the level start, public so tests and tools can drive them.
    void InitializeLevel();
    void EnableGameSystems();
    void InitializeSystems();
    // Does nothing once the entity world is gone.
    void DisableGameSystems();

    // The verdict of the win check (CheckWinConditionSystem); each runs once per play.
    void OnPlayerWon() override;
    void OnPlayerLost() override;
    // Timed steps started by the verdict: they wait their GameplayConstants delay.
    void OpenWinPopupAsync();
    void OpenOutOfMovesPopupAsync();
    void OpenEndGameAwardPopupAsync();
    // After buying extra moves.
    void ContinueGame();

    void RestartGame();
    void OnGameRestarted() override;
    // The pause button: opens "Popups/PausePopup".
    void OnSettingsButtonPressed();
    // Takes one life (the player gave up on the level).
    void PenalizePlayer();
    // The exit control: a life taken, then the scene change set on this object.
    void ExitGame();

    const GameConfiguration* GetGameConfig() const override { return GameConfig; }
    const Quillaby::LevelData& GetLevelData() const override { return levelData; }
    GameState* GetGameState() const override { return gameState.get(); }
    bool HasOpenPopups() const override { return BaseScreen::HasOpenPopups(); }
    bool IsPlayingEndGameSequence() const override { return isPlayingEndGameSequence; }
    // The dimming overlay and its hint while a powerup waits for its target.
    void EnablePowerupOverlay() { powerupOverlayShown = true; }
    void SetPowerupText(std::string text) { powerupText = std::move(text); }
    void DisablePowerupOverlay() override { powerupOverlayShown = false; }
    bool IsPowerupOverlayShown() const { return powerupOverlayShown; }
    // A bar button with none owned: the purchase popup for its powerup.
    void OpenBuyPowerupsPopup(PowerupButton& button);
    const std::string& PowerupText() const { return powerupText; }
    bool PlayerWon() const { return playerWon; }
    bool PlayerLost() const { return playerLost; }
    // Every popup the verdict asked for, in order, once its delay was over
    // ("Popups/WinPopup", "Popups/OutOfMovesPopup", "Popups/EndGameAwardPopup");
    // stands in for opening them until the popups exist.
    const std::vector<std::string>& DuePopups() const { return duePopups; }
    GoalsWidget* GetGoalsWidget() const { return goalsWidget; }
    ScoreWidget* GetScoreWidget() const { return scoreWidget; }

    // The scene's widgets, wired by the HUD builder.
    void SetGoalsWidget(GoalsWidget* widget) { goalsWidget = widget; }
    void SetScoreWidget(ScoreWidget* widget) { scoreWidget = widget; }
    void SetBuyPowerupsWidget(BuyPowerupsWidget* widget) { buyPowerupsWidget = widget; }
    BuyPowerupsWidget* GetBuyPowerupsWidget() const { return buyPowerupsWidget; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int ChooseLevelNumber();
    void InitializeWidgets(TilePools& tilePools);
    // RestartGame's first step: ends what the old play still has running or
    // waiting (verdict popups, timers, countdowns, input, events), so none of it
    // acts on the new board.
    void StopOldPlay();
    // RestartGame's steps after the board rebuild (score, moves, flags, goals).
    void RestartPlay();
    // Stands in for a popup's timed step: records it as due after `delay` seconds.
    void RecordPopupAfter(float delay, std::string popup);
    void LockBoardInput(bool locked);

    GoalsWidget* goalsWidget = nullptr;
    ScoreWidget* scoreWidget = nullptr;
    BuyPowerupsWidget* buyPowerupsWidget = nullptr;
    Quillaby::LevelData levelData;
    std::shared_ptr<GameState> gameState;
    bool isPlayingEndGameSequence = false;
    bool playerWon = false;
    bool playerLost = false;
    std::vector<std::string> duePopups;
    bool powerupOverlayShown = false;
    std::string powerupText;
    std::vector<Platform::StepHandle> popupSteps;
};

} // namespace Quillaby
