#pragma once

#include "core/GameConfiguration.h"
#include "core/IRestartable.h"
#include "core/LevelData.h"
#include "core/LoadResult.h"
#include "game/EndGameAwardSequence.h"
#include "game/GameVerdict.h"
#include "systems/IGameScreen.h"
#include "ui/BaseScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillaby::Platform
{
class GameObject;
namespace Gui
{
class CanvasGroup;
class Label;
} // namespace Gui
} // namespace Quillaby::Platform

namespace Quillaby
{

class BuyPowerupsWidget;
class PowerupButton;
class GameState;
class GoalsWidget;
class ScoreWidget;
class TilePools;
class WinPopup;

// The screen of the game scene, on the object named "GameScreen": starts the
// level on its first frame, switches the board's systems on and off, and
// carries out restarts. The verdict (GameVerdict) and the award
// (EndGameAwardSequence) are classes of their own; the screen opens their popups.
class GameScreen : public BaseScreen,
                   public IRestartable,
                   public IGameScreen,
                   public GameVerdict::IScreen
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
    void OnPlayerLost() override { verdict.Lose(); }
    // Timed steps started by the verdict: they wait their GameplayConstants delay.
    void OpenWinPopupAsync() { verdict.OpenWinPopupAsync(); }
    void OpenOutOfMovesPopupAsync() { verdict.OpenOutOfMovesPopupAsync(); }
    void OpenEndGameAwardPopupAsync() { verdict.OpenEndGameAwardPopupAsync(); }
    // After buying extra moves.
    void ContinueGame();

    // The popups the play opens (see the table of popup names).
    void OpenWinPopup() override;
    // The lose popup opens LosePopupDelay seconds later.
    void OpenLosePopup();
    void OpenOutOfMovesPopup() override;
    void OpenEndGameAwardPopup() override;
    void OpenCoinsPopup();

    // The end-game award (EndGameAwardSequence), the win popup after it.
    void BeginEndGameAwardSequence() override;
    void AdvanceEndGameSequence() override { award.Advance(); }
    // A tap during the award: the rest of it and the win popup before the
    // next frame is drawn.
    void SkipEndGameAwardWaits();

    // The overlay while a powerup waits for its target: everything but the
    // board dimmed, the hint over the goals.
    void EnablePowerupOverlay();
    void SetPowerupText(std::string text);
    void DisablePowerupOverlay() override;
    // The waiting powerup dropped and given back to the stock, the overlay
    // hidden: a tap on its button again, anywhere off the board, or Esc.
    void CancelPowerup();

    // The pause button, the exit and the powerup bar act only while the level
    // is played: no popup open or loading, no award, no verdict waiting for its popup.
    bool AcceptsPlayControls() const;

    void RestartGame();
    void OnGameRestarted() override;
    // The pause button: opens "Popups/PausePopup".
    void OnSettingsButtonPressed();
    // Takes one life (the player gave up on the level); none in a play-test.
    void PenalizePlayer();
    // The level is the editor's record, played in memory: it stores no win or
    // best score, takes no life, spends no coins and no powerups.
    bool IsPlayTest() const { return playTest; }
    // The exit control: asks "You will lose a life" first; a yes takes the
    // life and performs the scene change set on this object. A play-test
    // leaves at once.
    void ExitGame();
    // The overlay above the popups while the out-of-moves popup is open.
    void OpenTopCanvas();
    void CloseTopCanvas();

    const GameConfiguration* GetGameConfig() const override { return GameConfig; }
    const Quillaby::LevelData& GetLevelData() const override { return levelData; }
    GameState* GetGameState() const override { return gameState.get(); }
    bool HasOpenPopups() const override { return BaseScreen::HasOpenPopups(); }
    bool IsPlayingEndGameSequence() const override { return award.IsPlaying(); }
    // A bar button with none owned: the purchase popup for its powerup.
    void OpenBuyPowerupsPopup(PowerupButton& button);
    bool PlayerWon() const { return verdict.PlayerWon(); }
    bool PlayerLost() const { return verdict.PlayerLost(); }
    GoalsWidget* GetGoalsWidget() const { return goalsWidget; }
    // How many of each goal are still to collect, in goal order (0: met).
    std::vector<int> GoalsLeft() const;
    ScoreWidget* GetScoreWidget() const { return scoreWidget; }

    // The scene's widgets, wired by the HUD builder.
    void SetGoalsWidget(GoalsWidget* widget) { goalsWidget = widget; }
    void SetScoreWidget(ScoreWidget* widget) { scoreWidget = widget; }
    void SetBuyPowerupsWidget(BuyPowerupsWidget* widget) { buyPowerupsWidget = widget; }
    BuyPowerupsWidget* GetBuyPowerupsWidget() const { return buyPowerupsWidget; }
    // Shows "Level N" once the level is read.
    void SetLevelLabel(Platform::Gui::Label* label) { levelLabel = label; }
    // The scene's overlays, wired by the controls builder.
    void SetTopCanvas(Platform::GameObject* canvas) { topCanvas = canvas; }
    // `dim` fades the dimming around the board, which cancels the powerup on a tap.
    void SetPowerupOverlay(Platform::GameObject* canvas, Platform::Gui::CanvasGroup* dim,
                           Platform::Gui::Label* text);

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    int ChooseLevelNumber();
    // The editor's record in a play-test, else the file of the chosen level.
    LoadResult<LevelData> ChooseLevel();
    void LeaveLevel();
    void InitializeWidgets();
    // The play's goals at their full amounts, a random colour goal's colour
    // drawn from the tile pools' colour order; at level start and each restart.
    void StartGoals();
    // RestartGame's first step: ends what the old play still has running or
    // waiting (verdict popups, timers, countdowns, input, events), so none of it
    // acts on the new board.
    void StopOldPlay();
    // RestartGame's steps after the board rebuild (score, moves, flags, goals).
    void RestartPlay();
    void OnWinPopupOpened(WinPopup& popup);
    // A verdict's popup opens over the goals: their pictures arrive at once.
    void LandGoalFlights();

    TilePools* tilePools = nullptr;
    GoalsWidget* goalsWidget = nullptr;
    ScoreWidget* scoreWidget = nullptr;
    BuyPowerupsWidget* buyPowerupsWidget = nullptr;
    Platform::Gui::Label* levelLabel = nullptr;
    Platform::GameObject* topCanvas = nullptr;
    Platform::GameObject* powerupCanvas = nullptr;
    Platform::Gui::CanvasGroup* powerupDim = nullptr;
    Platform::Gui::Label* powerupText = nullptr;
    Quillaby::LevelData levelData;
    std::shared_ptr<GameState> gameState;
    bool playTest = false;
    GameVerdict verdict{*this};
    EndGameAwardSequence award;
};

} // namespace Quillaby
