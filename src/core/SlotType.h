#pragma once

#include "core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// Normal means the cell has no slot object.
// The numbers are stored in level and configuration files and index pools and
// sprite lists: they never change.
enum class SlotType : std::int32_t
{
    Normal = 0,
    Ice = 1,
    Jelly = 2,
};

template <> struct EnumNames<SlotType>
{
    static constexpr std::string_view Type = "SlotType";
    static constexpr std::array<std::string_view, 3> Members{"Normal", "Ice", "Jelly"};
};

} // namespace Quillaby
