#pragma once

#include "core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// The numbers are stored in level and configuration files and index pools and
// sprite lists: they never change.
enum class MoveDirection : std::int32_t
{
    Horizontal = 0,
    Vertical = 1,
    DiagonalLeft = 2,
    DiagonalRight = 3,
};

template <> struct EnumNames<MoveDirection>
{
    static constexpr std::string_view Type = "MoveDirection";
    static constexpr std::array<std::string_view, 4> Members{"Horizontal", "Vertical",
                                                             "DiagonalLeft", "DiagonalRight"};
};

} // namespace Quillaby
