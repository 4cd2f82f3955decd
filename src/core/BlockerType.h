#pragma once

#include "core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// The numbers are stored in level and configuration files and index pools and
// sprite lists: they never change.
enum class BlockerType : std::int32_t
{
    Grass = 0,
    Stone = 1,
    Wood = 2,
};

template <> struct EnumNames<BlockerType>
{
    static constexpr std::string_view Type = "BlockerType";
    static constexpr std::array<std::string_view, 3> Members{"Grass", "Stone", "Wood"};
};

} // namespace Quillaby
