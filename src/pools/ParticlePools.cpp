/*
 * Keeps a list of effect pools for each kind of board object and takes effects from the pool at
 * the type's number. Initialize fills the pools for a level beforehand; a pool that runs dry still
 * makes another effect, so the cap limits only the copies made ahead.
 */
#include "pools/ParticlePools.h"

#include "pools/LevelPoolSizes.h"
#include "pools/ObjectPool.h"

namespace Quillaby
{

using Platform::GameObject;

namespace
{

template <class Enum> GameObject* TakeFrom(const std::vector<ObjectPool*>& pools, Enum type)
{
    // A negative type number would become a huge index, which the bounds check below also rejects.
    const auto index = std::size_t(type);
    if (index >= pools.size() || !pools[index])
        return nullptr;
    return &pools[index]->GetObject();
}

} // namespace

void ParticlePools::Initialize(const LevelPoolSizes& sizes)
{
    // A refill colour on a board of 81 cells gets 48 effects ahead, not 81.
    constexpr int most = LevelPoolSizes::MostEffectsPerKind;
    ObjectPool::FillEach(colorTilePools, sizes.ColorTiles, most);
    ObjectPool::FillEach(slotPools, sizes.Slots, most);
    ObjectPool::FillEach(blockerPools, sizes.Blockers, most);
    ObjectPool::FillEach(collectiblePools, sizes.Collectibles, most);
}

GameObject* ParticlePools::GetColorTileParticles(ColorTileType type)
{
    return TakeFrom(colorTilePools, type);
}

GameObject* ParticlePools::GetSlotParticles(SlotType type)
{
    return TakeFrom(slotPools, type);
}

GameObject* ParticlePools::GetBlockerParticles(BlockerType type)
{
    return TakeFrom(blockerPools, type);
}

GameObject* ParticlePools::GetCollectibleParticles(CollectibleType type)
{
    return TakeFrom(collectiblePools, type);
}

} // namespace Quillaby
