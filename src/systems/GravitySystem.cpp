#include "systems/GravitySystem.h"

#include "core/components/AddBoosterData.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/FillEmptySlotsData.h"
#include "platform/ecs/World.h"
#include "platform/scene/LinkedObject.h"
#include "systems/ApplyGravityJob.h"
#include "systems/LevelCreationSystem.h"

namespace Quillaby
{

using Platform::Ecs::Entity;

void GravitySystem::OnCreate()
{
    query = GetEntityQuery<ApplyGravityData>();
    fillEmptySlotsArchetype = Platform::Ecs::EntityArchetype::Of<FillEmptySlotsData>();
}

void GravitySystem::OnUpdate()
{
    const Entity first = query.First();
    const ApplyGravityData data = World().GetComponent<ApplyGravityData>(first);
    ApplyGravity(data.MatchSize, data.MatchIndex, data.MatchDirection);
}

// The pass moves entities only. Their objects move with them here rather than
// when the fall animation starts later in the frame: a blast or a collectible
// in between destroys the objects TileGos names, and a stale entry would
// return another cell's tile to its pool and leave a dead entity behind.
void GravitySystem::MoveObjectsWithEntities()
{
    auto& world = World();
    auto& board = world.GetSystem<LevelCreationSystem>();
    for (std::size_t i = 0; i < board.TileEntities.size(); ++i)
    {
        const Entity entity = board.TileEntities[i];
        board.TileGos[i] = world.HasComponent<Platform::LinkedObject>(entity)
                               ? world.GetComponent<Platform::LinkedObject>(entity).Object
                               : nullptr;
    }
}

void GravitySystem::ApplyGravity(int matchSize, int matchIndex, MoveDirection matchDir)
{
    auto& world = World();
    auto& board = world.GetSystem<LevelCreationSystem>();
    // Inline rather than on a worker: the caller would wait for the job at once.
    const ApplyGravityJob job{
        world.EndSimulationCommands(), board.TileEntities, world, board.Width, board.Height,
        board.GetSpriteHeight()};
    job.Execute();
    ++passCount;
    MoveObjectsWithEntities();

    if (!world.GetSystem<LevelCreationSystem>().GetPlay().IsBoosterExploding())
    {
        const Entity landed = board.TileEntities[std::size_t(matchIndex)];
        if (world.Exists(landed) && !world.HasComponent<AddBoosterData>(landed))
            world.AddComponent(landed, AddBoosterData{matchSize, matchDir});
    }

    const Entity fill = world.CreateEntity(fillEmptySlotsArchetype);
    world.SetComponent(fill, FillEmptySlotsData{.MatchIndex = matchIndex,
                                                .MatchSize = matchSize,
                                                .MatchDirection = matchDir});

    while (!query.IsEmpty())
        world.DestroyEntity(query.First());
}

} // namespace Quillaby
