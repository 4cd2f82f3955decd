#include "systems/AnimateGravitySystem.h"

#include "board/IFallingTile.h"
#include "core/GameplayConstants.h"
#include "core/components/GravityTag.h"
#include "core/components/PendingBoosterData.h"
#include "core/components/TilePosition.h"
#include "core/components/WorldPosition.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/GravityFinishedEvent.h"
#include "core/events/ResolveBoostersData.h"
#include "core/events/ShuffleBoardData.h"
#include "platform/anim/Animator.h"
#include "platform/ecs/World.h"
#include "platform/scene/LinkedObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"
#include "sound/SoundPlayer.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/GravitySystem.h"
#include "systems/IGameScreen.h"
#include "systems/LevelCreationSystem.h"
#include "systems/ShuffleBoardSystem.h"

#include <cassert>

namespace Quillaby
{

using Platform::GameObject;
using Platform::LinkedObject;
using Platform::Ecs::Entity;

void AnimateGravitySystem::OnCreate()
{
    query = GetEntityQuery<GravityTag, LinkedObject>();
    gravityRequests = GetEntityQuery<ApplyGravityData>();
    boosterResolutionArchetype = Platform::Ecs::EntityArchetype::Of<ResolveBoostersData>();
    AlwaysUpdate = true;
}

void AnimateGravitySystem::OnUpdate()
{
    const bool hasGravity = AnimateTaggedTiles();
    const auto* gravity = World().FindSystem<GravitySystem>();
    const int passes = gravity ? gravity->PassCount() : seenGravityPasses;
    const bool gravityRan = passes != seenGravityPasses;
    seenGravityPasses = passes;
    if (hasGravity)
    {
        SoundPlayer::PlaySoundFx("TileFalling");
        StartEndOfFallTimer();
    }
    else if (gravityRan)
    {
        // Nothing moved or was created: the board is at rest now.
        EndOfFall();
    }
}

bool AnimateGravitySystem::AnimateTaggedTiles()
{
    bool hasGravity = false;
    query.ForEach<LinkedObject>(
        [&](Entity entity, const LinkedObject& linked)
        {
            if (!linked.Object)
                return;
            hasGravity = true;
            PostUpdateCommands().RemoveComponent<GravityTag>(entity);
            AnimateTile(entity, *linked.Object);
        });
    return hasGravity;
}

void AnimateGravitySystem::AnimateTile(Entity entity, GameObject& object)
{
    const WorldPosition target = World().GetComponent<WorldPosition>(entity);
    auto& tweener = scene.GetServices().Get<Platform::Tweener>();
    tweener
        .Move(object, {target.X, target.Y, target.Z}, GameplayConstants::FallingExistingTilesSpeed)
        .OnComplete(
            [ref = object.Ref()]
            {
                if (GameObject* landed = ref.Get())
                    Land(*landed);
            });
    const TilePosition cell = World().GetComponent<TilePosition>(entity);
    auto& board = World().GetSystem<LevelCreationSystem>();
    board.TileGos[std::size_t(cell.X + board.Width * cell.Y)] = &object;
}

void AnimateGravitySystem::Land(GameObject& object)
{
    // A tile taken off the board while falling (returned to its pool) has
    // no cell left to land in.
    if (!object.ActiveInHierarchy())
        return;
    if (auto* animator = object.GetComponent<Platform::Anim::Animator>())
        animator->SetTrigger(Falling);
    if (auto* falling = object.GetComponent<IFallingTile>())
        falling->OnTileFell();
}

void AnimateGravitySystem::StartEndOfFallTimer()
{
    auto& tweener = scene.GetServices().Get<Platform::Tweener>();
    tweener.CreateSequence(TimerOwner())
        .AppendInterval(GameplayConstants::FallingExistingTilesSpeed)
        .AppendCallback([this] { EndOfFall(); });
}

// The end-of-fall timers belong to the game screen, so they end with it.
GameObject& AnimateGravitySystem::TimerOwner()
{
    GameObject* owner = timerOwner.Get();
    if (!owner || owner->IsDestroyed())
    {
        owner = scene.Find(IGameScreen::ObjectName);
        assert(owner && "the game scene has no GameScreen object");
        timerOwner = owner->Ref();
    }
    return *owner;
}

void AnimateGravitySystem::OnGameRestarted()
{
    if (GameObject* owner = timerOwner.Get())
        scene.GetServices().Get<Platform::Tweener>().Kill(*owner);
}

void AnimateGravitySystem::EndOfFall()
{
    auto& world = World();
    Play& play = world.GetSystem<LevelCreationSystem>().GetPlay();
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
void AnimateGravitySystem::ArmQueuedBoosters(Play& play, bool all)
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
bool AnimateGravitySystem::IsMoreGravityComing()
{
    const auto* resolution = World().FindSystem<BoosterResolutionSystem>();
    return !gravityRequests.IsEmpty() || (resolution && resolution->IsApplyingGravity());
}

bool AnimateGravitySystem::RaiseResolveForArmedBooster()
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
