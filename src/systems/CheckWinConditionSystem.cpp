/*
 * Decides the play's outcome from GravityFinishedEvent entities. OnUpdate consumes them and asks
 * the goals first, then the remaining moves, and reports to the game screen; during the end
 * sequence it advances that sequence instead.
 */
#include "systems/CheckWinConditionSystem.h"

#include "board/Play.h"
#include "core/events/GravityFinishedEvent.h"
#include "platform/ecs/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "systems/IGameScreen.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

namespace Quillaby
{

void CheckWinConditionSystem::OnCreate()
{
    // No verdict falls until the system is enabled.
    Enabled = false;
    query = GetEntityQuery<GravityFinishedEvent>();
}

void CheckWinConditionSystem::Initialize()
{
    gameScreen = scene.FindObjectOfType<IGameScreen>();
    const Play* play = scene.GetServices().Find<Play>();
    // Without a Play there are no goals, and the win branch is skipped.
    goals = play ? &play->Goals() : nullptr;
}

void CheckWinConditionSystem::OnUpdate()
{
    const auto& moves = World().GetSystem<UpdateRemainingMovesUiSystem>();
    bool advanceAward = false;
    query.ForEach<GravityFinishedEvent>(
        [this, &moves, &advanceAward](Platform::Ecs::Entity entity, const GravityFinishedEvent&)
        {
            // Removed even when there is no screen, so old events do not pile up.
            PostUpdateCommands().DestroyEntity(entity);
            if (!gameScreen)
                return;
            // Tested first, so settles during the end sequence cannot win or lose the play again.
            if (gameScreen->IsPlayingEndGameSequence())
                advanceAward = true;
            else if (goals && goals->AllMet())
                gameScreen->OnPlayerWon();
            else if (moves.NumRemainingMoves() == 0)
                gameScreen->OnPlayerLost();
        });
    // Once a frame, however many settles it saw.
    if (advanceAward)
        gameScreen->AdvanceEndGameSequence();
}

} // namespace Quillaby
