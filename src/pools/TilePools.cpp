#include "pools/TilePools.h"

#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/util/Random.h"
#include "pools/ListShuffle.h"
#include "pools/ObjectPool.h"

#include <cassert>

namespace Quillaby
{

using Platform::GameObject;

namespace
{

template <class Enum> GameObject& TakeFrom(const std::vector<ObjectPool*>& pools, Enum type)
{
    const auto index = std::size_t(type);
    assert(index < pools.size() && pools[index] && "no pool for this type in the scene");
    return pools[index]->GetObject();
}

} // namespace

void TilePools::Initialize(const LevelData& levelData)
{
    InitializePools();
    if (!GetServices().Get<Platform::IPrefs>().HasKey(NumAvailableColorsKey))
        StoreShuffledColors(levelData);
    ReadColorOrder();
}

void TilePools::InitializePools()
{
    ObjectPool::InitializeEach(colorTilePools);
    ObjectPool::InitializeEach(slotPools);
    ObjectPool::InitializeEach(blockerPools);
    ObjectPool::InitializeEach(collectiblePools);
    ObjectPool::InitializeEach({lightBackgroundTilePool, darkBackgroundTilePool});
}

void TilePools::StoreShuffledColors(const LevelData& levelData)
{
    std::vector<ColorTileType> colors = levelData.AvailableColors;
    ListShuffle::Shuffle(colors);
    Platform::IPrefs& prefs = GetServices().Get<Platform::IPrefs>();
    prefs.SetInt(NumAvailableColorsKey, int(colors.size()));
    for (std::size_t i = 0; i < colors.size(); ++i)
        prefs.SetInt(AvailableColorKey(int(i)), int(colors[i]));
}

void TilePools::ReadColorOrder()
{
    const Platform::IPrefs& prefs = GetServices().Get<Platform::IPrefs>();
    const int count = prefs.GetInt(NumAvailableColorsKey);
    randomizedColors.clear();
    randomizedColorTilePools.clear();
    for (int i = 0; i < count; ++i)
    {
        const auto color = ColorTileType(prefs.GetInt(AvailableColorKey(i)));
        randomizedColors.push_back(color);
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
    return randomizedColorTilePools[std::size_t(type) % count]->GetObject();
}

GameObject& TilePools::GetRandomColorTile()
{
    assert(!randomizedColorTilePools.empty() && "the level has no colour order");
    const int count = int(randomizedColorTilePools.size());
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
    return lightBackgroundTilePool->GetObject();
}

GameObject& TilePools::GetDarkBackgroundTile()
{
    return darkBackgroundTilePool->GetObject();
}

void TilePools::ResetAll()
{
    ObjectPool::ResetEach(colorTilePools);
    ObjectPool::ResetEach(slotPools);
    ObjectPool::ResetEach(blockerPools);
    ObjectPool::ResetEach(collectiblePools);
    ObjectPool::ResetEach({lightBackgroundTilePool, darkBackgroundTilePool});
}

} // namespace Quillaby
