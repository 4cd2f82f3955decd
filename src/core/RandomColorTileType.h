#pragma once

#include "core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// Not a colour: the n-th colour of the level's shuffled colour order, drawn anew
// at each start of the level.
// The numbers are stored in level and configuration files and index pools and
// sprite lists: they never change.
enum class RandomColorTileType : std::int32_t
{
    RandomColor1 = 0,
    RandomColor2 = 1,
    RandomColor3 = 2,
    RandomColor4 = 3,
    RandomColor5 = 4,
    RandomColor6 = 5,
};

template <> struct EnumNames<RandomColorTileType>
{
    static constexpr std::string_view Type = "RandomColorTileType";
    static constexpr std::array<std::string_view, 6> Members{"RandomColor1", "RandomColor2",
                                                             "RandomColor3", "RandomColor4",
                                                             "RandomColor5", "RandomColor6"};
};

} // namespace Quillaby
