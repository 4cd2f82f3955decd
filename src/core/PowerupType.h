#pragma once

#include "core/EnumNames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// The numbers are stored in level and configuration files and index pools and
// sprite lists: they never change.
enum class PowerupType : std::int32_t
{
    Crusher = 0,
    Bomb = 1,
    Swap = 2,
    ColorBomb = 3,
};

template <> struct EnumNames<PowerupType>
{
    static constexpr std::string_view Type = "PowerupType";
    static constexpr std::array<std::string_view, 4> Members{"Crusher", "Bomb", "Swap",
                                                             "ColorBomb"};
};

inline constexpr std::size_t PowerupCount = EnumNames<PowerupType>::Members.size();

} // namespace Quillaby
