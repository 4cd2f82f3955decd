/*
 * Turns tiles tagged with GravityTag into visible falls. Each update tweens the linked objects
 * toward their WorldPosition, reports the same drops to the play's fall clock and re-registers the
 * objects in the board's TileGos. The pass count of GravitySystem is compared with the one last
 * seen, which tells a gravity pass that tagged nothing from a frame in which no pass ran; just the
 * former ends the fall here.
 */
#include "systems/AnimateGravitySystem.h"

#include "board/Play.h"
#include "core/GameplayConstants.h"
#include "core/components/GravityTag.h"
#include "core/components/TilePosition.h"
#include "core/components/WorldPosition.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LinkedObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"
#include "sound/SoundPlayer.h"
#include "systems/EndOfFallSystem.h"
#include "systems/GravitySystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/ShuffleBoardSystem.h"

namespace Quillaby
{

using Platform::GameObject;
using Platform::LinkedObject;
using Platform::Ecs::Entity;

void AnimateGravitySystem::OnCreate()
{
    query = GetEntityQuery<GravityTag, LinkedObject>();
    AlwaysUpdate = true;
}

void AnimateGravitySystem::OnUpdate()
{
    const bool hasGravity = AnimateTaggedTiles();
    const auto* gravity = World().FindSystem<GravitySystem>();
    // Without a GravitySystem the count stays as last seen, so gravityRan is false and no fall is
    // ended.
    const int passes = gravity ? gravity->PassCount() : seenGravityPasses;
    const bool gravityRan = passes != seenGravityPasses;
    seenGravityPasses = passes;
    if (hasGravity)
    {
        SoundPlayer::PlaySoundFx("TileFalling");
    }
    else if (gravityRan)
    {
        // Nothing moved or was created: the board is at rest now.
        World().GetSystem<EndOfFallSystem>().EndOfFall();
    }
}

bool AnimateGravitySystem::AnimateTaggedTiles()
{
    bool hasGravity = false;
    FallClock& fall = GetPlay().Fall();
    query.ForEach<LinkedObject>(
        [&](Entity entity, const LinkedObject& linked)
        {
            // A tile without an object keeps its tag and is looked at again in the next update.
            if (!linked.Object)
                return;
            // The first tile with an object opens the batch, so tiles of one frame share it and a
            // frame without any leaves the clock alone.
            if (!hasGravity)
                fall.StartBatch(GameplayConstants::FallingExistingTilesSpeed);
            hasGravity = true;
            // Left tagged, the tile would start its fall anew in the next update.
            PostUpdateCommands().RemoveComponent<GravityTag>(entity);
            AnimateTile(entity, *linked.Object, fall);
        });
    return hasGravity;
}

void AnimateGravitySystem::AnimateTile(Entity entity, GameObject& object, FallClock& fall)
{
    const WorldPosition target = World().GetComponent<WorldPosition>(entity);
    const Platform::Vector3 cell{target.X, target.Y, target.Z};
    scene.GetServices().Get<Platform::Tweener>().Move(object, cell,
                                                      GameplayConstants::FallingExistingTilesSpeed);
    fall.Drop({entity, object.Ref(), cell});
    const TilePosition position = World().GetComponent<TilePosition>(entity);
    auto& board = World().GetSystem<LevelCreationSystem>();
    // Cells are stored row by row: on a board 7 wide, X 2 and Y 3 give 2 + 7 * 3 = 23.
    board.TileGos[std::size_t(position.X + board.Width * position.Y)] = &object;
}

Play& AnimateGravitySystem::GetPlay() const
{
    return World().GetSystem<LevelCreationSystem>().GetPlay();
}

void AnimateGravitySystem::OnGameRestarted()
{
    if (auto* shuffle = World().FindSystem<ShuffleBoardSystem>())
        shuffle->OnGameRestarted();
}

} // namespace Quillaby
