#pragma once

#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/LevelData.h"
#include "core/ProgressKeys.h"
#include "core/RandomColorTileType.h"
#include "core/SlotType.h"
#include "platform/scene/Behaviour.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillaby
{

class ObjectPool;
struct LevelPoolSizes;
namespace Platform
{
class IPrefs;
}

// The game scene's pools of board objects, indexed by the enumeration numbers,
// and the level's random colour order.
class TilePools : public Platform::Behaviour
{
public:
    static constexpr std::string_view NumAvailableColorsKey = ProgressKeys::NumAvailableColors;
    // The key of a position in the colour order.
    static std::string AvailableColorKey(int position)
    {
        return ProgressKeys::AvailableColors(position);
    }
    // Shuffles the level's colours and stores them as the order of the next
    // level start; answers the order stored (ColorTileType numbers).
    static std::vector<int> StoreShuffledColors(Platform::IPrefs& prefs,
                                                const LevelData& levelData);

    // Wired in the scene. Slot and blocker lists may hold null entries; the
    // Normal slot entry is never used.
    void SetColorTilePools(std::vector<ObjectPool*> pools) { colorTilePools = std::move(pools); }
    void SetSlotPools(std::vector<ObjectPool*> pools) { slotPools = std::move(pools); }
    void SetBlockerPools(std::vector<ObjectPool*> pools) { blockerPools = std::move(pools); }
    void SetCollectiblePools(std::vector<ObjectPool*> pools)
    {
        collectiblePools = std::move(pools);
    }
    void SetBackgroundTilePools(ObjectPool* light, ObjectPool* dark)
    {
        lightBackgroundTilePool = light;
        darkBackgroundTilePool = dark;
    }

    // Fills every pool to what the level's board can hold and fixes the random colour order from
    // the progress store, shuffling and storing the level's colours when the store has none or one
    // that does not fit the level (ColorOrderProblem). The level must have at least one available
    // colour.
    void Initialize(const LevelData& levelData);

    // Why `order` (colour numbers) cannot be the level's random colour order,
    // or an empty string: it needs 1 to 6 positions, each a colour number, and
    // a position for every random colour a goal asks for.
    static std::string ColorOrderProblem(std::span<const int> order, const LevelData& levelData);

    Platform::GameObject& GetColorTile(ColorTileType type);
    // Wraps around the colour order.
    Platform::GameObject& GetRandomColorTile(RandomColorTileType type);
    // A colour of the order drawn with the platform Random of Services.
    Platform::GameObject& GetRandomColorTile();
    Platform::GameObject& GetSlot(SlotType type);
    Platform::GameObject& GetBlocker(BlockerType type);
    Platform::GameObject& GetCollectible(CollectibleType type);
    Platform::GameObject& GetLightBackgroundTile();
    Platform::GameObject& GetDarkBackgroundTile();

    // Returns every board object in use to its pool (a restart).
    void ResetAll();
    // Draws a new colour order of the level, as a start from the map does,
    // without the store: for bots replaying a level with a fresh order.
    void ShuffleColorOrder(const LevelData& levelData);

    const std::vector<ObjectPool*>& RandomizedColorTilePools() const
    {
        return randomizedColorTilePools;
    }
    // The colour behind each entry of RandomizedColorTilePools.
    const std::vector<ColorTileType>& RandomizedColors() const { return randomizedColors; }

private:
    void FillPools(const LevelPoolSizes& sizes);
    // Empty when the store has no order or a count outside 1..6.
    std::vector<int> StoredColorOrder() const;
    void UseColorOrder(const std::vector<int>& order);

    std::vector<ObjectPool*> colorTilePools;
    std::vector<ObjectPool*> slotPools;
    std::vector<ObjectPool*> blockerPools;
    std::vector<ObjectPool*> collectiblePools;
    ObjectPool* lightBackgroundTilePool = nullptr;
    ObjectPool* darkBackgroundTilePool = nullptr;
    std::vector<ObjectPool*> randomizedColorTilePools;
    std::vector<ColorTileType> randomizedColors;
};

} // namespace Quillaby
