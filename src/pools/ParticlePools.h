#pragma once

#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/SlotType.h"
#include "platform/scene/Behaviour.h"

#include <utility>
#include <vector>

namespace Quillaby
{

class ObjectPool;
struct LevelPoolSizes;

// The game scene's pools of particle effects, indexed like those of TilePools.
// Each effect returns itself to its pool (AutoKillPooled on the template).
class ParticlePools : public Platform::Behaviour
{
public:
    // Wired in the scene; slot and blocker lists may hold null entries.
    void SetColorTilePools(std::vector<ObjectPool*> pools) { colorTilePools = std::move(pools); }
    void SetSlotPools(std::vector<ObjectPool*> pools) { slotPools = std::move(pools); }
    void SetBlockerPools(std::vector<ObjectPool*> pools) { blockerPools = std::move(pools); }
    void SetCollectiblePools(std::vector<ObjectPool*> pools)
    {
        collectiblePools = std::move(pools);
    }

    // Fills each pool with one effect per object of that kind the level's
    // board can hold, at most LevelPoolSizes::MostEffectsPerKind.
    void Initialize(const LevelPoolSizes& sizes);

    // Null where the list has no pool for that type. The caller places the effect.
    Platform::GameObject* GetColorTileParticles(ColorTileType type);
    Platform::GameObject* GetSlotParticles(SlotType type);
    Platform::GameObject* GetBlockerParticles(BlockerType type);
    Platform::GameObject* GetCollectibleParticles(CollectibleType type);

private:
    std::vector<ObjectPool*> colorTilePools;
    std::vector<ObjectPool*> slotPools;
    std::vector<ObjectPool*> blockerPools;
    std::vector<ObjectPool*> collectiblePools;
};

} // namespace Quillaby
