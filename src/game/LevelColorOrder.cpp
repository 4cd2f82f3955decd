#include "game/LevelColorOrder.h"

#include "platform/prefs/IPrefs.h"
#include "pools/TilePools.h"

namespace Quillaby
{

std::vector<ColorTileType> TakeLevelColorOrder(Platform::IPrefs& prefs)
{
    const int count = prefs.GetInt(TilePools::NumAvailableColorsKey);
    std::vector<ColorTileType> order;
    for (int i = 0; i < count; ++i)
        order.push_back(ColorTileType(prefs.GetInt(TilePools::AvailableColorKey(i))));
    prefs.Batch(
        [count](Platform::IPrefs& store)
        {
            store.DeleteKey(TilePools::NumAvailableColorsKey);
            for (int i = 0; i < count; ++i)
                store.DeleteKey(TilePools::AvailableColorKey(i));
        });
    return order;
}

} // namespace Quillaby
