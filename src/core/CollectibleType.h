#pragma once

#include "core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// The numbers are stored in level and configuration files and index pools and
// sprite lists: they never change.
enum class CollectibleType : std::int32_t
{
    Cake = 0,
    Cupcake = 1,
    Donut = 2,
};

template <> struct EnumNames<CollectibleType>
{
    static constexpr std::string_view Type = "CollectibleType";
    static constexpr std::array<std::string_view, 3> Members{"Cake", "Cupcake", "Donut"};
};

} // namespace Quillaby
