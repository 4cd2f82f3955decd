#include "systems/GravitySystem.h"

#include "core/components/AddBoosterData.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/FillEmptySlotsData.h"
#include "platform/ecs/World.h"
#include "systems/ApplyGravityJob.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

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

// A cell that a tile left and that nothing fell into would otherwise keep the
// moved object in TileGos; below a blocker it stays empty, so the object
// would be found in two cells. Cells filled by the fall or the refill get
// their object later in the frame.
void GravitySystem::ForgetVacatedObjects()
{
    auto& board = World().GetSystem<LevelCreationSystem>();
    for (std::size_t i = 0; i < board.TileEntities.size(); ++i)
    {
        if (board.TileEntities[i].IsNull())
            board.TileGos[i] = nullptr;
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
    ForgetVacatedObjects();

    if (!world.GetSystem<PlayerInputSystem>().IsBoosterExploding())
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
