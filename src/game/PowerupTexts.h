#pragma once

#include "core/LevelData.h"
#include "core/PowerupType.h"

#include <array>
#include <string_view>

namespace Quillaby
{

// What the player reads about each powerup, and whether a level offers it.
struct PowerupTexts
{
    std::string_view Name;
    std::string_view Description;
    // Shown over the board while the powerup waits for its target.
    std::string_view Hint;
    bool LevelData::*Offered;

    // A type outside the table reads as the colour bomb.
    static const PowerupTexts& Of(PowerupType type)
    {
        static constexpr std::array<PowerupTexts, 4> table{{
            {"Crusher", "Destroys a single tile.", "Select a tile", &LevelData::IsCrusherAvailable},
            {"Bomb", "Destroys nine tiles.", "Select a tile", &LevelData::IsBombAvailable},
            {"Swap", "Swaps two tiles.", "Swap two tiles", &LevelData::IsSwapAvailable},
            {"Color bomb", "Destroys all tiles of the selected color.", "Select a tile",
             &LevelData::IsColorBombAvailable},
        }};
        const auto index = std::size_t(type);
        return table[index < table.size() ? index : table.size() - 1];
    }
};

} // namespace Quillaby
