#include "game/LevelColorOrder.h"

#include "core/EnumNames.h"
#include "platform/prefs/IPrefs.h"
#include "pools/TilePools.h"

#include <algorithm>

namespace Quillaby
{

std::vector<ColorTileType> TakeLevelColorOrder(Platform::IPrefs& prefs)
{
    // The store may be damaged: no count or entry is trusted as a size or an index.
    constexpr int colors = int(EnumCount<ColorTileType>());
    const int count = prefs.GetInt(TilePools::NumAvailableColorsKey);
    std::vector<ColorTileType> order;
    for (int i = 0; count <= colors && i < count; ++i)
    {
        const int color = prefs.GetInt(TilePools::AvailableColorKey(i));
        if (color < 0 || color >= colors)
        {
            order.clear();
            break;
        }
        order.push_back(ColorTileType(color));
    }
    // A damaged count is cleared up to a bound, never looped over in full.
    constexpr int mostPositions = 64;
    const int positions = std::clamp(count, colors, mostPositions);
    Platform::PrefsBatch deletes;
    deletes.DeleteKey(TilePools::NumAvailableColorsKey);
    for (int i = 0; i < positions; ++i)
        deletes.DeleteKey(TilePools::AvailableColorKey(i));
    prefs.Apply(deletes);
    return order;
}

} // namespace Quillaby
