/*
 * Refills the board after a gravity pass, once per update in which the query finds a request.
 * OnUpdate consumes the requests, and CreateNewTilesInEmptySlots walks the columns from the top
 * row, y = 0, down to the first blocker. CreateTile enters each new tile in the board's shared
 * arrays at its final cell, while the object itself starts higher up and has yet to fall.
 */
#include "systems/FillEmptySlotsSystem.h"

#include "core/components/AddBoosterData.h"
#include "core/components/BlockerData.h"
#include "core/components/GravityTag.h"
#include "core/components/TilePosition.h"
#include "core/components/WorldPosition.h"
#include "platform/ecs/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/Scene.h"
#include "pools/TilePools.h"
#include "systems/LevelCreationSystem.h"

#include <cassert>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Ecs::Entity;

void FillEmptySlotsSystem::OnCreate()
{
    query = GetEntityQuery<FillEmptySlotsData>();
}

void FillEmptySlotsSystem::Initialize()
{
    tilePools = scene.FindObjectOfType<TilePools>();
}

void FillEmptySlotsSystem::OnUpdate()
{
    FillEmptySlotsData dataCopy;
    // Every request is consumed but the board is filled once, with the data of the request visited
    // last. The destruction is deferred because the query is still being walked.
    query.ForEach<FillEmptySlotsData>(
        [&](Entity entity, const FillEmptySlotsData& data)
        {
            PostUpdateCommands().DestroyEntity(entity);
            dataCopy = data;
        });
    CreateNewTilesInEmptySlots(dataCopy);
}

void FillEmptySlotsSystem::CreateNewTilesInEmptySlots(const FillEmptySlotsData& data)
{
    const auto& board = World().GetSystem<LevelCreationSystem>();
    for (int x = 0; x < board.Width; ++x)
    {
        // Counted before any tile is made, because each new tile turns a null cell into a taken
        // one and would lower the count.
        const int count = CountEmptyCells(x);
        if (count == 0)
            continue;
        for (int y = 0; y < board.Height; ++y)
        {
            const int index = x + y * board.Width;
            const Entity cell = board.TileEntities[std::size_t(index)];
            if (World().HasComponent<BlockerData>(cell))
                break;
            // A hole holds a marker entity, so it is not null: it is passed over, and the cells
            // below it are still filled.
            if (cell.IsNull())
                CreateTile(index, count, data);
        }
    }
}

// The null cells of the column above its first blocker.
int FillEmptySlotsSystem::CountEmptyCells(int x) const
{
    const auto& board = World().GetSystem<LevelCreationSystem>();
    int count = 0;
    for (int y = 0; y < board.Height; ++y)
    {
        const Entity cell = board.TileEntities[std::size_t(x + y * board.Width)];
        if (World().HasComponent<BlockerData>(cell))
            break;
        if (cell.IsNull())
            ++count;
    }
    return count;
}

void FillEmptySlotsSystem::CreateTile(int index, int count, const FillEmptySlotsData& data)
{
    assert(tilePools && "Initialize has not found the tile pools");
    auto& world = World();
    auto& board = world.GetSystem<LevelCreationSystem>();
    GameObject& go = tilePools->GetRandomColorTile();
    const Entity entity = go.GetComponent<Platform::EntityLink>()->GetEntity();
    world.SetComponent(entity, TilePosition{index % board.Width, index / board.Width});
    board.TileEntities[std::size_t(index)] = entity;
    board.TileGos[std::size_t(index)] = &go;

    const auto* sprite = go.GetComponent<Platform::Render::SpriteRenderer>();
    const float h = sprite ? sprite->WorldSize().Y : board.GetSpriteHeight();
    const Platform::Vector3 p = board.TilePositions[std::size_t(index)];
    world.AddComponent(entity, WorldPosition{p.X, p.Y, 0.0f});
    world.AddComponent(entity, GravityTag{});
    // Every new tile of a column is raised by the same distance, which keeps their spacing: with
    // three empty cells each starts three sprite heights above its own cell.
    go.GetTransform().SetPosition(p + Platform::Vector3{0.0f, h * float(count), 0.0f});

    // GravitySystem gives the booster request only to a tile that exists in the chain's last cell;
    // if that cell was empty, the new tile takes it here.
    if (index == data.MatchIndex)
        world.AddComponent(entity, AddBoosterData{data.MatchSize, data.MatchDirection});
}

} // namespace Quillaby
