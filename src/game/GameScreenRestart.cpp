// The game screen's play after the verdict: continuing with extra moves and
// restarting.
#include "board/Play.h"
#include "core/GameState.h"
#include "core/events/EventTypes.h"
#include "game/GameScreen.h"
#include "game/GoalsWidget.h"
#include "platform/ecs/World.h"
#include "platform/scene/Services.h"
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

using Platform::Ecs::World;

namespace
{

// Events of the old play still waiting for their system.
void DropOldPlayEvents(World& world)
{
    ForEachEventType(
        [&world]<class Event>(const EventTypeRow<Event>& row)
        {
            if (row.Restart == OnRestart::Survives)
                return;
            // The query is made once and has to shrink as its entities are destroyed; taking the
            // first each time avoids stepping through a set that changes.
            for (auto query = world.Query<Event>(); !query.IsEmpty();)
                world.DestroyEntity(query.First());
        });
}

} // namespace

void GameScreen::OnPlayerWon()
{
    verdict.Win(levelData, gameState ? gameState->Score : 0);
}

void GameScreen::ContinueGame()
{
    assert(GameConfig && "the game screen is configured");
    CloseTopCanvas();
    // The moves are set before the verdict is lifted, so play does not go on with the old count.
    // Score and goals are not reset here.
    GetServices().Get<World>().GetSystem<UpdateRemainingMovesUiSystem>().Initialize(
        GameConfig->NumExtraMoves);
    verdict.GoOn();
}

void GameScreen::StopOldPlay()
{
    // Popups on their way are stopped first: one waiting in the verdict or still loading would
    // otherwise open over the new board.
    verdict.Stop();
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
    // Comes last, so that events left by the calls above are dropped as well.
    DropOldPlayEvents(world);
}

void GameScreen::RestartPlay()
{
    World& world = GetServices().Get<World>();
    world.GetSystem<UpdateScoreSystem>().OnGameRestarted();
    world.GetSystem<UpdateRemainingMovesUiSystem>().Initialize(levelData.Moves);
    verdict.GoOn();
    // The goals go back to their full amounts before the widget is reset, the same order as at
    // level start, where the widget is set up from started goals.
    StartGoals();
    if (goalsWidget)
        goalsWidget->OnGameRestarted();
}

} // namespace Quillaby
