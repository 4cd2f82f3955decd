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

void ClearCell(int idx, TileUtils::EntityArray& tiles, TileUtils::ObjectArray& gos)
{
    ReturnToPool(*gos[std::size_t(idx)]);
    tiles[std::size_t(idx)] = Entity::Null();
    gos[std::size_t(idx)] = nullptr;
}

// Breaks the slot of cell `idx` when it holds one; its effect goes to `effectPosition`.
void BreakSlot(int idx, TileUtils::ObjectArray& slots, Vector3 effectPosition,
               ParticlePools& particlePools)
{
    GameObject* slotObject = slots[std::size_t(idx)];
    const Slot* slot = slotObject ? slotObject->GetComponent<Slot>() : nullptr;
    if (!slot)
        return;
    const SlotType type = slot->Type;
    ReturnToPool(*slotObject);
    slots[std::size_t(idx)] = nullptr;
    WorldOf(particlePools).CreateEntity(SlotDestroyedEvent{type});
    PlaceEffect(particlePools.GetSlotParticles(type), effectPosition);
    TileUtils::PlaySlotSoundFx(type);
}

} // namespace

void TileUtils::DestroyTiles(const std::vector<int>& indices, EntityArray& tiles, ObjectArray& gos,
                             ObjectArray& slots, ParticlePools& particlePools, int width,
                             int height)
{
    const World& world = WorldOf(particlePools);
    // Every cell at most once, so a board-sized buffer holds any blast without
    // touching the heap.
    std::array<int, std::size_t(LevelData::MaxSide * LevelData::MaxSide)> blockers;
    std::size_t blockerCount = 0;
    for (int i : indices)
    {
        // The same cells GetNeighbours gives (a null entity is no blocker), without its list.
        VisitSideCells(i, width, height,
                       [&](int n)
                       {
                           const auto collected = blockers.begin() + long(blockerCount);
                           if (IsDamagedByNeighbours(world, tiles[std::size_t(n)]) &&
                               std::find(blockers.begin(), collected, n) == collected)
                               blockers[blockerCount++] = n;
                       });
        const Entity entity = tiles[std::size_t(i)];
        if (world.HasComponent<TileData>(entity) || world.HasComponent<CollectibleData>(entity))
            DestroyTile(i, tiles, gos, slots, particlePools, false);
    }
    for (std::size_t b = 0; b < blockerCount; ++b)
        DestroyBlocker(blockers[b], tiles, gos, particlePools);
    SoundPlayer::PlaySoundFx("TileMatch");
}

void TileUtils::DestroyTile(int idx, EntityArray& tiles, ObjectArray& gos, ObjectArray& slots,
                            ParticlePools& particlePools, bool destroyCollectibles)
{
    GameObject* go = gos[std::size_t(idx)];
    if (!go)
        return;
    World& world = WorldOf(particlePools);
    const Entity entity = tiles[std::size_t(idx)];
    const Vector3 position = go->GetTransform().Position();
    if (world.HasComponent<TileData>(entity))
    {
        const ColorTileType color = world.GetComponent<TileData>(entity).Type;
        world.CreateEntity(TileDestroyedEvent{color});
        PlaceEffect(particlePools.GetColorTileParticles(color), position);
        ClearCell(idx, tiles, gos);
    }
    else if (destroyCollectibles && world.HasComponent<CollectibleData>(entity))
    {
        const CollectibleType kind = world.GetComponent<CollectibleData>(entity).Type;
        world.CreateEntity(CollectibleCollectedEvent{kind});
        PlaceEffect(particlePools.GetCollectibleParticles(kind), position);
        ClearCell(idx, tiles, gos);
    }
    BreakSlot(idx, slots, position, particlePools);
}

void TileUtils::DestroyBlocker(int idx, EntityArray& tiles, ObjectArray& gos,
                               ParticlePools& particlePools)
{
    GameObject* go = gos[std::size_t(idx)];
    if (!go)
        return;
    World& world = WorldOf(particlePools);
    const BlockerType type = world.GetComponent<BlockerData>(tiles[std::size_t(idx)]).Type;
    world.CreateEntity(BlockerDestroyedEvent{type});
    PlaceEffect(particlePools.GetBlockerParticles(type), go->GetTransform().Position());
    ClearCell(idx, tiles, gos);
    PlayBlockerSoundFx(type);
}

void TileUtils::DestroySlot(GameObject& slot, ObjectArray& slots, const PositionArray& positions,
                            ParticlePools& particlePools)
{
    const auto found = std::find(slots.begin(), slots.end(), &slot);
    assert(found != slots.end() && "the slot is not on the board");
    const int i = int(found - slots.begin());
    BreakSlot(i, slots, positions[std::size_t(i)], particlePools);
}

std::vector<int> TileUtils::GetNeighbours(int idx, const EntityArray& tiles, int width, int height)
{
    std::vector<int> neighbours;
    VisitSideCells(idx, width, height, [&](int n) { AddNeighbour(n, tiles, neighbours); });
    return neighbours;
}

void TileUtils::AddNeighbour(int idx, const EntityArray& tiles, std::vector<int>& neighbours)
{
    if (!tiles[std::size_t(idx)].IsNull())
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
