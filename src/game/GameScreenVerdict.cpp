// The game screen's verdict and what follows it: the win and the loss, their
// delayed popups, continuing with extra moves and resetting a play.
#include "core/GameplayConstants.h"
#include "game/GameScreen.h"
#include "game/GoalsWidget.h"
#include "meta/LevelFrontier.h"
#include "platform/ecs/World.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"
#include "systems/UpdateRemainingMovesUiSystem.h"
#include "systems/UpdateScoreSystem.h"

#include <cassert>

namespace Quillaby
{

namespace Constants = GameplayConstants;
using Platform::Ecs::World;

void GameScreen::OnPlayerWon()
{
    if (playerWon)
        return;
    playerWon = true;
    auto& prefs = GetServices().Get<Platform::IPrefs>();
    if (LevelFrontier::Frontier(prefs) == levelData.Number)
    {
        prefs.SetInt(Constants::NextLevelPrefKey, levelData.Number + 1);
        prefs.SetInt(Constants::UnlockedNextLevelPrefKey, 1);
    }
    else
    {
        prefs.SetInt(Constants::UnlockedNextLevelPrefKey, 0);
    }
    const int movesLeft =
        GetServices().Get<World>().GetSystem<UpdateRemainingMovesUiSystem>().NumRemainingMoves();
    if (levelData.EndGameAward && movesLeft >= 1)
        OpenEndGameAwardPopupAsync();
    else
        OpenWinPopupAsync();
}

void GameScreen::OnPlayerLost()
{
    if (playerLost)
        return;
    playerLost = true;
    OpenOutOfMovesPopupAsync();
}

void GameScreen::OpenWinPopupAsync()
{
    RecordPopupAfter(Constants::WinPopupDelay, "Popups/WinPopup");
}

void GameScreen::OpenOutOfMovesPopupAsync()
{
    RecordPopupAfter(Constants::OutOfMovesPopupDelay, "Popups/OutOfMovesPopup");
}

void GameScreen::OpenEndGameAwardPopupAsync()
{
    RecordPopupAfter(Constants::EndGameAwardPopupDelay, "Popups/EndGameAwardPopup");
}

void GameScreen::RecordPopupAfter(float delay, std::string popup)
{
    GetServices().Get<Platform::Scheduler>().WaitSeconds(
        GetGameObject(), delay, [this, popup = std::move(popup)] { duePopups.push_back(popup); });
}

void GameScreen::ContinueGame()
{
    CloseTopCanvas();
    assert(GameConfig && "the game screen is configured");
    GetServices().Get<World>().GetSystem<UpdateRemainingMovesUiSystem>().Initialize(
        GameConfig->NumExtraMoves);
    playerWon = false;
    playerLost = false;
}

void GameScreen::RestartPlay()
{
    World& world = GetServices().Get<World>();
    world.GetSystem<UpdateScoreSystem>().OnGameRestarted();
    world.GetSystem<UpdateRemainingMovesUiSystem>().Initialize(levelData.Moves);
    playerWon = false;
    playerLost = false;
    if (goalsWidget)
        goalsWidget->OnGameRestarted();
}

} // namespace Quillaby
