/*
 * Hands out a level's board objects from pools indexed by enumeration number and keeps the level's
 * random colour order. Initialize fills the pools, then takes the order from the store, or
 * shuffles and stores a new one if the stored order does not fit. UseColorOrder turns the order
 * into two parallel lists, the colours and their pools, and the random colour tiles come from the
 * latter. The pools must be wired before Initialize, and an order must be set before a random
 * colour tile is requested.
 */
#include "pools/TilePools.h"

#include "core/EnumNames.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/util/Format.h"
#include "platform/util/Random.h"
#include "pools/LevelPoolSizes.h"
#include "pools/ListShuffle.h"
#include "pools/ObjectPool.h"

#include <cassert>

namespace Quillaby
{

using Platform::GameObject;

namespace
{

// The result is a reference, so there is no way to report a missing pool: the caller must ask only
// for types that have one.
template <class Enum> GameObject& TakeFrom(const std::vector<ObjectPool*>& pools, Enum type)
{
    const auto index = std::size_t(type);
    assert(index < pools.size() && pools[index] && "no pool for this type in the scene");
    return pools[index]->GetObject();
}

} // namespace

void TilePools::Initialize(const LevelData& levelData)
{
    FillPools(LevelPoolSizes::Of(levelData));
    // Reading checks only the stored count. The colour numbers, and whether the order is long
    // enough for the goals, are checked by ColorOrderProblem.
    auto order = StoredColorOrder();
    // A damaged store must never pick a pool out of range.
    if (order.empty() || !ColorOrderProblem(order, levelData).empty())
        order = StoreShuffledColors(GetServices().Get<Platform::IPrefs>(), levelData);
    UseColorOrder(order);
}

std::string TilePools::ColorOrderProblem(std::span<const int> order, const LevelData& levelData)
{
    constexpr int colors = int(EnumCount<ColorTileType>());
    if (order.empty() || int(order.size()) > colors)
        return Platform::FormatText("gives {0} colours, must be 1 to {1}", order.size(), colors);
    for (const int color : order)
        if (color < 0 || color >= colors)
            return Platform::FormatText("{0} is not a colour number 0..{1}", color, colors - 1);
    // Indexed by the goal's position, which counts from 0, so position 0 reads as 1st.
    static constexpr const char* ordinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};
    for (const auto& goal : levelData.Goals)
    {
        // An order of 2 colours serves positions 0 and 1; a goal at position 2 gives "gives 2
        // colours, a goal asks for the 3rd". The position matters only for CollectRandomTiles
        // goals.
        const auto position = std::size_t(goal.RandomColorTileType);
        if (goal.Type == GoalType::CollectRandomTiles && position >= order.size())
            return Platform::FormatText(order.size() == 1
                                            ? "gives {0} colour, a goal asks for the {1}"
                                            : "gives {0} colours, a goal asks for the {1}",
                                        order.size(), ordinals[position]);
    }
    return {};
}

void TilePools::FillPools(const LevelPoolSizes& sizes)
{
    ObjectPool::FillEach(colorTilePools, sizes.ColorTiles);
    ObjectPool::FillEach(slotPools, sizes.Slots);
    ObjectPool::FillEach(blockerPools, sizes.Blockers);
    ObjectPool::FillEach(collectiblePools, sizes.Collectibles);
    // Light comes first in both lists, since FillEach matches pools and counts by position.
    ObjectPool::FillEach({lightBackgroundTilePool, darkBackgroundTilePool},
                         {sizes.LightBackgroundTiles, sizes.DarkBackgroundTiles});
}

std::vector<int> TilePools::StoredColorOrder() const
{
    const Platform::IPrefs& prefs = GetServices().Get<Platform::IPrefs>();
    const int count = prefs.GetInt(NumAvailableColorsKey);
    std::vector<int> order;
    // The empty order makes Initialize shuffle a new one, and a damaged count never drives the
    // loop below.
    if (count < 1 || count > int(EnumCount<ColorTileType>()))
        return order;
    for (int i = 0; i < count; ++i)
        order.push_back(prefs.GetInt(AvailableColorKey(i)));
    return order;
}

std::vector<int> TilePools::StoreShuffledColors(Platform::IPrefs& prefs, const LevelData& levelData)
{
    // The shuffle works on a copy, so the level data keeps its own order of colours.
    std::vector<ColorTileType> colors = levelData.AvailableColors;
    ListShuffle::Shuffle(colors);
    std::vector<int> order;
    // The count and the colours are gathered in one batch and handed to the store in a single
    // Apply. Colours shuffled to 3, 0, 5 are written as count 3, with 3, 0 and 5 at positions 0, 1
    // and 2.
    Platform::PrefsBatch writes;
    writes.SetInt(NumAvailableColorsKey, int(colors.size()));
    for (std::size_t i = 0; i < colors.size(); ++i)
    {
        order.push_back(int(colors[i]));
        writes.SetInt(AvailableColorKey(int(i)), order.back());
    }
    prefs.Apply(writes);
    return order;
}

void TilePools::ShuffleColorOrder(const LevelData& levelData)
{
    std::vector<ColorTileType> colors = levelData.AvailableColors;
    // This draws from ListShuffle's generator for the current thread, so calling ListShuffle::Seed
    // first makes the order repeatable.
    ListShuffle::Shuffle(colors);
    std::vector<int> order;
    for (const ColorTileType color : colors)
        order.push_back(int(color));
    UseColorOrder(order);
}

void TilePools::UseColorOrder(const std::vector<int>& order)
{
    // Both lists are rebuilt together, because entry i of one must describe entry i of the other.
    // The numbers index colorTilePools directly, so an order must be checked, or built from the
    // level's colours, before it gets here.
    randomizedColors.clear();
    randomizedColorTilePools.clear();
    for (const int color : order)
    {
        randomizedColors.push_back(ColorTileType(color));
        randomizedColorTilePools.push_back(colorTilePools[std::size_t(color)]);
    }
}

GameObject& TilePools::GetColorTile(ColorTileType type)
{
    return TakeFrom(colorTilePools, type);
}

GameObject& TilePools::GetRandomColorTile(RandomColorTileType type)
{
    assert(!randomizedColorTilePools.empty() && "the level has no colour order");
    const std::size_t count = randomizedColorTilePools.size();
    // With 4 colours in the order, type number 5 takes entry 1.
    return randomizedColorTilePools[std::size_t(type) % count]->GetObject();
}

GameObject& TilePools::GetRandomColorTile()
{
    assert(!randomizedColorTilePools.empty() && "the level has no colour order");
    const int count = int(randomizedColorTilePools.size());
    // These draws do not use ListShuffle's generator, so seeding that one does not fix them. The
    // result is an index, so Range must leave out its upper bound.
    const int index = GetServices().Get<Platform::Random>().Range(0, count);
    return randomizedColorTilePools[std::size_t(index)]->GetObject();
}

GameObject& TilePools::GetSlot(SlotType type)
{
    return TakeFrom(slotPools, type);
}

GameObject& TilePools::GetBlocker(BlockerType type)
{
    return TakeFrom(blockerPools, type);
}

GameObject& TilePools::GetCollectible(CollectibleType type)
{
    return TakeFrom(collectiblePools, type);
}

GameObject& TilePools::GetLightBackgroundTile()
{
    // Filling and resetting skip a null background pool, but taking a tile needs it to be set.
    return lightBackgroundTilePool->GetObject();
}

GameObject& TilePools::GetDarkBackgroundTile()
{
    return darkBackgroundTilePool->GetObject();
}

void TilePools::ResetAll()
{
    // The random colour lists point at these same pools, so they need no reset of their own, and
    // the colour order stays as it was.
    ObjectPool::ResetEach(colorTilePools);
    ObjectPool::ResetEach(slotPools);
    ObjectPool::ResetEach(blockerPools);
    ObjectPool::ResetEach(collectiblePools);
    ObjectPool::ResetEach({lightBackgroundTilePool, darkBackgroundTilePool});
}

} // namespace Quillaby
