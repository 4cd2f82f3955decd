// The game screen's verdict and what follows it: the win and the loss, their
// delayed popups, continuing with extra moves and resetting a play.
#include "board/Play.h"
#include "core/GameState.h"
#include "core/GameplayConstants.h"
#include "core/events/EventTypes.h"
#include "game/GameScreen.h"
#include "game/GoalsWidget.h"
#include "meta/LevelFrontier.h"
#include "platform/ecs/World.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"
#include "systems/AnimateGravitySystem.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/GameSystems.h"
#include "systems/PlayerInputSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"
#include "systems/UpdateScoreSystem.h"

#include <cassert>
#include <type_traits>

namespace Quillaby
{

namespace Constants = GameplayConstants;
using Platform::Ecs::World;

namespace
{

// Events of the old play still waiting for their system.
void DropOldPlayEvents(World& world)
{
    // Clears the event types that must not reach the new board. Each round destroys the query's
    // first entity until none is left, so a type with no waiting events is simply passed over.
    ForEachEventType(
        [&world]<class Event>(const EventTypeRow<Event>& row)
        {
            if (row.Restart == OnRestart::Survives)
                return;
            for (auto query = world.Query<Event>(); !query.IsEmpty();)
                world.DestroyEntity(query.First());
        });
}

} // namespace

void GameScreen::OnPlayerWon()
{
    // A second report of the win changes nothing, so the win is stored and its popup scheduled
    // once until a restart or extra moves clear the flag.
    if (playerWon)
        return;
    playerWon = true;
    LockBoardInput(true);
    // Stored before the popup's delay, so the win is kept even if the player is gone before the
    // popup opens.
    if (!playTest)
        LevelFrontier::StoreWin(GetServices().Get<Platform::IPrefs>(), levelData,
                                gameState ? gameState->Score : 0);
    // Leftover moves decide the ending: with EndGameAward set and 3 moves left the award popup
    // comes first, with 0 left the win popup is scheduled directly.
    if (levelData.EndGameAward && GetServices().Get<Play>().MovesLeft() >= 1)
        OpenEndGameAwardPopupAsync();
    else
        OpenWinPopupAsync();
}

// A loss leads to the out-of-moves popup first. ContinueGame clears the flag again, so the same
// play can be lost a second time.
void GameScreen::OnPlayerLost()
{
    if (playerLost)
        return;
    playerLost = true;
    LockBoardInput(true);
    OpenOutOfMovesPopupAsync();
}

void GameScreen::OpenWinPopupAsync()
{
    AfterDelay(Constants::WinPopupDelay, [this] { OpenWinPopup(); });
}

void GameScreen::OpenOutOfMovesPopupAsync()
{
    AfterDelay(Constants::OutOfMovesPopupDelay, [this] { OpenOutOfMovesPopup(); });
}

void GameScreen::OpenEndGameAwardPopupAsync()
{
    AfterDelay(Constants::EndGameAwardPopupDelay,
               [this]
               {
                   // The popup is requested and the sequence begun in the same step, so cancelling
                   // that step while it waits holds back both.
                   OpenEndGameAwardPopup();
                   BeginEndGameAwardSequence();
               });
}

// Waits on the scheduler and keeps the step's handle, so StopOldPlay can cancel a popup that is
// still due. Handles of steps that have already run stay in the list until then.
Platform::StepHandle GameScreen::AfterDelay(float delay, Platform::SmallFunction<void()> action)
{
    const Platform::StepHandle step = GetServices().Get<Platform::Scheduler>().WaitSeconds(
        GetGameObject(), delay, std::move(action));
    popupSteps.push_back(step);
    return step;
}

void GameScreen::ContinueGame()
{
    assert(GameConfig && "the game screen is configured");
    CloseTopCanvas();
    GetServices().Get<World>().GetSystem<UpdateRemainingMovesUiSystem>().Initialize(
        GameConfig->NumExtraMoves);
    // With both flags cleared, a new win or loss counts again after the extra moves.
    playerWon = false;
    playerLost = false;
    LockBoardInput(false);
}

// From the verdict until the game goes on, so no chain is played in the
// moments before the verdict's popup opens.
void GameScreen::LockBoardInput(bool locked)
{
    Play& play = GetServices().Get<Play>();
    if (locked)
        play.LockInput();
    else
        play.UnlockInput();
}

void GameScreen::StopOldPlay()
{
    auto& scheduler = GetServices().Get<Platform::Scheduler>();
    // Cancelled before anything is reset, so no delayed popup of the old play opens over the new
    // board.
    for (const Platform::StepHandle step : popupSteps)
        scheduler.Cancel(step);
    popupSteps.clear();
    CancelLoadingPopups();
    award.Stop();
    World& world = GetServices().Get<World>();
    world.GetSystem<AnimateGravitySystem>().OnGameRestarted();
    world.GetSystem<BoosterResolutionSystem>().OnGameRestarted();
    world.GetSystem<PlayerInputSystem>().OnGameRestarted();
    GetServices().Get<Play>().Restart();
    GameSystems::ForEach(
        [&world]<class Row>(Row)
        {
            if constexpr (std::is_base_of_v<PowerupResolutionSystem, typename Row::Type>)
                world.GetSystem<typename Row::Type>().OnGameRestarted();
        });
    DisablePowerupOverlay();
    DropOldPlayEvents(world);
}

void GameScreen::RestartPlay()
{
    World& world = GetServices().Get<World>();
    world.GetSystem<UpdateScoreSystem>().OnGameRestarted();
    world.GetSystem<UpdateRemainingMovesUiSystem>().Initialize(levelData.Moves);
    playerWon = false;
    playerLost = false;
    // Input opens again only after the moves are back at the level's number and the flags are
    // cleared.
    LockBoardInput(false);
    StartGoals();
    if (goalsWidget)
        goalsWidget->OnGameRestarted();
}

} // namespace Quillaby
