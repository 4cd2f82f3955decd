#include "board/TileUtils.h"

#include "board/Slot.h"
#include "core/LevelData.h"
#include "core/components/BlockerData.h"
#include "core/components/CollectibleData.h"
#include "core/components/TileData.h"
#include "core/events/BlockerDestroyedEvent.h"
#include "core/events/CollectibleCollectedEvent.h"
#include "core/events/SlotDestroyedEvent.h"
#include "core/events/TileDestroyedEvent.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "pools/ParticlePools.h"
#include "pools/PooledObject.h"
#include "sound/SoundPlayer.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Vector3;
using Platform::Ecs::Entity;
using Platform::Ecs::World;

namespace
{

World& WorldOf(const ParticlePools& particlePools)
{
    return particlePools.GetServices().Get<World>();
}

void PlaceEffect(GameObject* effect, Vector3 position)
{
    if (effect)
        effect->GetTransform().SetPosition(position);
}

void ReturnToPool(GameObject& object)
{
    auto* pooled = object.GetComponent<PooledObject>();
    assert(pooled && "a board object that did not come from a pool");
    pooled->ReturnToPool();
}

bool IsDamagedByNeighbours(const World& world, Entity entity)
{
    if (!world.HasComponent<BlockerData>(entity))
        return false;
    const BlockerType type = world.GetComponent<BlockerData>(entity).Type;
    return type == BlockerType::Stone || type == BlockerType::Wood;
}

// Calls `visit` with the cells above, below, left and right of `idx` that lie on the board.
template <class Visit> void VisitSideCells(int idx, int width, int height, Visit&& visit)
{
    const int y = idx / width;
    const int x = idx % width;
    if (y - 1 >= 0)
        visit(x + (y - 1) * width);
    if (y + 1 < height)
        visit(x + (y + 1) * width);
    if (x - 1 >= 0)
        visit(idx - 1);
    if (x + 1 < width)
        visit(idx + 1);
}

void ClearCell(int idx, Board& board)
{
    ReturnToPool(*board.TileGos[std::size_t(idx)]);
    board.TileEntities[std::size_t(idx)] = Entity::Null();
    board.TileGos[std::size_t(idx)] = nullptr;
}

// Breaks the slot of cell `idx` when it holds one; its effect goes to `effectPosition`.
void BreakSlot(int idx, Board& board, Vector3 effectPosition, ParticlePools& particlePools)
{
    GameObject* slotObject = board.Slots[std::size_t(idx)];
    const Slot* slot = slotObject ? slotObject->GetComponent<Slot>() : nullptr;
    if (!slot)
        return;
    const SlotType type = slot->Type;
    ReturnToPool(*slotObject);
    board.Slots[std::size_t(idx)] = nullptr;
    WorldOf(particlePools).CreateEntity(SlotDestroyedEvent{type, effectPosition});
    PlaceEffect(particlePools.GetSlotParticles(type), effectPosition);
    TileUtils::PlaySlotSoundFx(type);
}

} // namespace

void TileUtils::DestroyTiles(const std::vector<int>& indices, Board& board,
                             ParticlePools& particlePools)
{
    const World& world = WorldOf(particlePools);
    // Every cell at most once, so a board-sized buffer holds any blast without
    // touching the heap.
    std::array<int, std::size_t(LevelData::MaxSide * LevelData::MaxSide)> blockers;
    std::size_t blockerCount = 0;
    for (int i : indices)
    {
        // The same cells GetNeighbours gives (a null entity is no blocker), without its list.
        VisitSideCells(i, board.Width, board.Height,
                       [&](int n)
                       {
                           const auto collected = blockers.begin() + long(blockerCount);
                           if (IsDamagedByNeighbours(world, board.TileEntities[std::size_t(n)]) &&
                               std::find(blockers.begin(), collected, n) == collected)
                               blockers[blockerCount++] = n;
                       });
        const Entity entity = board.TileEntities[std::size_t(i)];
        if (world.HasComponent<TileData>(entity) || world.HasComponent<CollectibleData>(entity))
            DestroyTile(i, board, particlePools, false);
    }
    for (std::size_t b = 0; b < blockerCount; ++b)
        DestroyBlocker(blockers[b], board, particlePools);
    SoundPlayer::PlaySoundFx("TileMatch");
}

void TileUtils::DestroyTile(int idx, Board& board, ParticlePools& particlePools,
                            bool destroyCollectibles)
{
    GameObject* go = board.TileGos[std::size_t(idx)];
    if (!go)
        return;
    World& world = WorldOf(particlePools);
    const Entity entity = board.TileEntities[std::size_t(idx)];
    const Vector3 position = go->GetTransform().Position();
    if (world.HasComponent<TileData>(entity))
    {
        const ColorTileType color = world.GetComponent<TileData>(entity).Type;
        world.CreateEntity(TileDestroyedEvent{color, position});
        PlaceEffect(particlePools.GetColorTileParticles(color), position);
        ClearCell(idx, board);
    }
    else if (destroyCollectibles && world.HasComponent<CollectibleData>(entity))
    {
        const CollectibleType kind = world.GetComponent<CollectibleData>(entity).Type;
        world.CreateEntity(CollectibleCollectedEvent{kind, position});
        PlaceEffect(particlePools.GetCollectibleParticles(kind), position);
        ClearCell(idx, board);
    }
    BreakSlot(idx, board, position, particlePools);
}

void TileUtils::DestroyBlocker(int idx, Board& board, ParticlePools& particlePools)
{
    GameObject* go = board.TileGos[std::size_t(idx)];
    if (!go)
        return;
    World& world = WorldOf(particlePools);
    const BlockerType type =
        world.GetComponent<BlockerData>(board.TileEntities[std::size_t(idx)]).Type;
    const Vector3 position = go->GetTransform().Position();
    world.CreateEntity(BlockerDestroyedEvent{type, position});
    PlaceEffect(particlePools.GetBlockerParticles(type), position);
    ClearCell(idx, board);
    PlayBlockerSoundFx(type);
}

void TileUtils::DestroySlot(GameObject& slot, Board& board, ParticlePools& particlePools)
{
    const auto found = std::find(board.Slots.begin(), board.Slots.end(), &slot);
    assert(found != board.Slots.end() && "the slot is not on the board");
    const int i = int(found - board.Slots.begin());
    BreakSlot(i, board, board.TilePositions[std::size_t(i)], particlePools);
}

std::vector<int> TileUtils::GetNeighbours(int idx, const Board& board)
{
    std::vector<int> neighbours;
    VisitSideCells(idx, board.Width, board.Height,
                   [&](int n) { AddNeighbour(n, board, neighbours); });
    return neighbours;
}

void TileUtils::AddNeighbour(int idx, const Board& board, std::vector<int>& neighbours)
{
    if (!board.TileEntities[std::size_t(idx)].IsNull())
        neighbours.push_back(idx);
}

void TileUtils::PlaySlotSoundFx(SlotType type)
{
    if (type == SlotType::Jelly)
        SoundPlayer::PlaySoundFx("Jelly");
    else if (type == SlotType::Ice)
        SoundPlayer::PlaySoundFx("Ice");
}

void TileUtils::PlayBlockerSoundFx(BlockerType type)
{
    if (type == BlockerType::Wood)
        SoundPlayer::PlaySoundFx("Wood");
    else if (type == BlockerType::Stone)
        SoundPlayer::PlaySoundFx("Stone");
}

} // namespace Quillaby
