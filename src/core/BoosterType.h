#pragma once

#include "core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// The numbers are stored in level and configuration files and index pools and
// sprite lists: they never change.
enum class BoosterType : std::int32_t
{
    Horizontal = 0,
    Vertical = 1,
    DiagonalLeft = 2,
    DiagonalRight = 3,
    Cross = 4,
    Star = 5,
};

template <> struct EnumNames<BoosterType>
{
    static constexpr std::string_view Type = "BoosterType";
    static constexpr std::array<std::string_view, 6> Members{
        "Horizontal", "Vertical", "DiagonalLeft", "DiagonalRight", "Cross", "Star"};
};

} // namespace Quillaby
