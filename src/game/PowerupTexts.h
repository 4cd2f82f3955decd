#pragma once

#include "core/LevelData.h"
#include "core/PowerupType.h"
#include "platform/util/Translation.h"

#include <array>
#include <string_view>

namespace Quillaby
{

// What the player reads about each powerup, and whether a level offers it.
struct PowerupTexts
{
    // In English: Platform::Tr gives them in the player's language.
    const char* Name;
    const char* Description;
    // Shown over the board while the powerup waits for its target.
    const char* Hint;
    bool LevelData::*Offered;

    // A type outside the table reads as the colour bomb.
    static const PowerupTexts& Of(PowerupType type)
    {
        static constexpr std::array<PowerupTexts, 4> table{{
            {Platform::TrNoop("Crusher"), Platform::TrNoop("Destroys a single tile."),
             Platform::TrNoop("Select a tile"), &LevelData::IsCrusherAvailable},
            {Platform::TrNoop("Bomb"), Platform::TrNoop("Destroys nine tiles."),
             Platform::TrNoop("Select a tile"), &LevelData::IsBombAvailable},
            {Platform::TrNoop("Swap"), Platform::TrNoop("Swaps two tiles."),
             Platform::TrNoop("Swap two tiles"), &LevelData::IsSwapAvailable},
            {Platform::TrNoop("Color bomb"),
             Platform::TrNoop("Destroys all tiles of the selected color."),
             Platform::TrNoop("Select a tile"), &LevelData::IsColorBombAvailable},
        }};
        const auto index = std::size_t(type);
        return table[index < table.size() ? index : table.size() - 1];
    }
};

} // namespace Quillaby
