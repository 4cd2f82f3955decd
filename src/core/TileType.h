#pragma once

#include "core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// The numbers are stored in level and configuration files and index pools and
// sprite lists: they never change.
enum class TileType : std::int32_t
{
    Color = 0,
    RandomColor = 1,
    Blocker = 2,
    Collectible = 3,
    Hole = 4,
    Empty = 5,
};

template <> struct EnumNames<TileType>
{
    static constexpr std::string_view Type = "TileType";
    static constexpr std::array<std::string_view, 6> Members{
        "Color", "RandomColor", "Blocker", "Collectible", "Hole", "Empty"};
};

} // namespace Quillaby
