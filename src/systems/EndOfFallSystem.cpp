#include "systems/EndOfFallSystem.h"

#include "board/IFallingTile.h"
#include "board/Play.h"
#include "core/components/PendingBoosterData.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/GravityFinishedEvent.h"
#include "core/events/ResolveBoostersData.h"
#include "core/events/ShuffleBoardData.h"
#include "platform/anim/Animator.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/ShuffleBoardSystem.h"

namespace Quillaby
{

using Platform::GameObject;
using Platform::Ecs::Entity;

void EndOfFallSystem::OnCreate()
{
    gravityRequests = GetEntityQuery<ApplyGravityData>();
    boosterResolutionArchetype = Platform::Ecs::EntityArchetype::Of<ResolveBoostersData>();
    AlwaysUpdate = true;
}

void EndOfFallSystem::OnUpdate()
{
    if (!time)
        time = &scene.GetServices().Get<Platform::Time>();
    const float seconds = time->DeltaTime();
    GetPlay().Fall().Step(
        seconds, [this](const FallClock::Piece& piece) { Land(piece); }, [this] { EndOfFall(); });
}

bool EndOfFallSystem::IsFalling() const
{
    return Enabled && GetPlay().Fall().IsFalling();
}

Play& EndOfFallSystem::GetPlay() const
{
    return World().GetSystem<LevelCreationSystem>().GetPlay();
}

// A piece taken off the board while falling has no cell left to land in: its
// picture went back to its pool, and disabling it destroyed the tile's entity
// (a picture handed out again links a new one).
bool EndOfFallSystem::IsStillOnTheBoard(const FallClock::Piece& piece) const
{
    const GameObject* object = piece.Object.Get();
    return object && object->ActiveInHierarchy() && World().Exists(piece.Tile);
}

void EndOfFallSystem::Land(const FallClock::Piece& piece)
{
    if (!IsStillOnTheBoard(piece))
        return;
    GameObject& object = *piece.Object.Get();
    if (auto* animator = object.GetComponent<Platform::Anim::Animator>())
        animator->SetTrigger(Falling);
    if (auto* falling = object.GetComponent<IFallingTile>())
    {
        // Its fall tween puts the picture in its cell only later in this
        // frame; a piece collected on landing bursts from where it lies.
        object.GetTransform().SetPosition(piece.Cell);
        falling->OnTileFell();
    }
}

void EndOfFallSystem::EndOfFall()
{
    auto& world = World();
    Play& play = GetPlay();
    // A booster armed while a blast's gravity still counts down goes off after
    // that fall: detonated now, it would blast from the cell it is leaving.
    const bool armedBoosterFound = !IsMoreGravityComing() && RaiseResolveForArmedBooster();
    const bool atRest = !play.IsBoosterExploding() && !armedBoosterFound &&
                        !play.IsBoosterChainResolving() && !IsMoreGravityComing();
    if (atRest)
    {
        // A board at rest without a chain is shuffled first; the shuffle then
        // opens input and raises the event.
        const auto* shuffle = world.FindSystem<ShuffleBoardSystem>();
        if (shuffle && shuffle->Enabled && shuffle->IsBoardDead())
        {
            world.CreateEntity(ShuffleBoardData{});
        }
        else
        {
            play.UnlockInput();
            world.CreateEntity(GravityFinishedEvent{});
        }
    }
    if (!play.IsBoosterExploding())
        ArmQueuedBoosters(play, atRest);
}

// Each fall's end arms the next booster waiting, to go off after the next
// fall. At rest no fall follows to arm the others: all are armed then, or the
// ones left waiting would keep the turn running on a still board.
void EndOfFallSystem::ArmQueuedBoosters(Play& play, bool all)
{
    auto& world = World();
    bool armNext = play.HasQueuedBoosters();
    while (armNext)
    {
        const Entity next = play.TakeNextBooster();
        if (world.Exists(next))
            world.AddComponent(next, PendingBoosterData{});
        armNext = all && play.HasQueuedBoosters();
    }
}

// A collectible collected by this batch's landing, or a blast counting down,
// empties cells after this fall: the cascade goes on, and the board is not at
// rest until the fall of that gravity ends. Settling here would give the
// verdict a board whose last goal counts are still to come.
bool EndOfFallSystem::IsMoreGravityComing()
{
    const auto* resolution = World().FindSystem<BoosterResolutionSystem>();
    return !gravityRequests.IsEmpty() || (resolution && resolution->IsApplyingGravity());
}

bool EndOfFallSystem::RaiseResolveForArmedBooster()
{
    auto& world = World();
    for (const Entity entity : world.GetSystem<LevelCreationSystem>().TileEntities)
    {
        if (world.HasComponent<PendingBoosterData>(entity))
        {
            world.CreateEntity(boosterResolutionArchetype);
            return true;
        }
    }
    return false;
}

} // namespace Quillaby
