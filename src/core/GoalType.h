#pragma once

#include "core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// The numbers are stored in level and configuration files and index pools and
// sprite lists: they never change.
enum class GoalType : std::int32_t
{
    CollectTiles = 0,
    CollectRandomTiles = 1,
    CollectSlots = 2,
    CollectBlockers = 3,
    CollectCollectibles = 4,
};

template <> struct EnumNames<GoalType>
{
    static constexpr std::string_view Type = "GoalType";
    static constexpr std::array<std::string_view, 5> Members{"CollectTiles", "CollectRandomTiles",
                                                             "CollectSlots", "CollectBlockers",
                                                             "CollectCollectibles"};
};

} // namespace Quillaby
