#pragma once

#include "core/ColorTileType.h"

#include <vector>

namespace Quillaby
{

namespace Platform
{
class IPrefs;
}

// The random colour order stored for the level about to be played, taken out
// of the store: the tile pools have read it by now, and the next level start
// must draw an order of its own. An order with a count or an entry outside the
// colour range is taken out as well and comes back empty.
std::vector<ColorTileType> TakeLevelColorOrder(Platform::IPrefs& prefs);

} // namespace Quillaby
