#pragma once

#include "core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// The numbers are stored in level and configuration files and index pools and
// sprite lists: they never change.
enum class CoinIcon : std::int32_t
{
    VerySmall = 0,
    Small = 1,
    MediumSmall = 2,
    MediumLarge = 3,
    Large = 4,
    VeryLarge = 5,
};

template <> struct EnumNames<CoinIcon>
{
    static constexpr std::string_view Type = "CoinIcon";
    static constexpr std::array<std::string_view, 6> Members{"VerySmall",   "Small", "MediumSmall",
                                                             "MediumLarge", "Large", "VeryLarge"};
};

} // namespace Quillaby
