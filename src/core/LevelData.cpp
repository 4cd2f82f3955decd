/*
 * Builds the palette by casting indices, so colour numbers must run from 0 without gaps.
 */
#include "core/LevelData.h"

namespace Quillaby
{

void LevelData::Initialize()
{
    for (std::size_t i = 0; i < EnumCount<ColorTileType>(); ++i)
    {
        AvailableColors.push_back(static_cast<ColorTileType>(i));
    }
}

} // namespace Quillaby
