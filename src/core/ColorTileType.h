#pragma once

#include "core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// The numbers are stored in level and configuration files and index pools and
// sprite lists: they never change.
enum class ColorTileType : std::int32_t
{
    Color1 = 0,
    Color2 = 1,
    Color3 = 2,
    Color4 = 3,
    Color5 = 4,
    Color6 = 5,
};

template <> struct EnumNames<ColorTileType>
{
    static constexpr std::string_view Type = "ColorTileType";
    static constexpr std::array<std::string_view, 6> Members{"Color1", "Color2", "Color3",
                                                             "Color4", "Color5", "Color6"};
};

} // namespace Quillaby
