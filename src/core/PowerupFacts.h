#pragma once

#include "core/GameConfiguration.h"
#include "core/LevelData.h"
#include "core/PowerupType.h"
#include "platform/util/Translation.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillaby
{

// Everything the game knows about one powerup outside its resolution system.
// The store keeps the stock under ProgressKeys::NumBoosters(Type).
struct PowerupFacts
{
    PowerupType Type;
    // In English: Platform::Tr gives them in the player's language.
    const char* Name;
    const char* Description;
    // Shown over the board while the powerup waits for its target.
    const char* Hint;
    // The bar's and the purchase popup's picture.
    std::string_view Art;
    // The level record's field that offers it.
    std::string_view OfferedField;
    bool LevelData::*Offered;
    // The configuration's pack: how many one purchase gives, for how many coins.
    std::string_view AmountField;
    std::int32_t GameConfiguration::*Amount;
    std::string_view PriceField;
    std::int32_t GameConfiguration::*Price;
};

// One row per powerup, in PowerupType order. A new powerup is a row here, its
// PowerupType member, its record fields, and its resolution system.
inline constexpr std::array<PowerupFacts, PowerupCount> Powerups{{
    {PowerupType::Crusher, Platform::TrNoop("Crusher"), Platform::TrNoop("Destroys a single tile."),
     Platform::TrNoop("Select a tile"), "icon_crusher", "IsCrusherAvailable",
     &LevelData::IsCrusherAvailable, "CrusherPowerupAmount",
     &GameConfiguration::CrusherPowerupAmount, "CrusherPowerupPrice",
     &GameConfiguration::CrusherPowerupPrice},
    {PowerupType::Bomb, Platform::TrNoop("Bomb"), Platform::TrNoop("Destroys nine tiles."),
     Platform::TrNoop("Select a tile"), "icon_bomb", "IsBombAvailable", &LevelData::IsBombAvailable,
     "BombPowerupAmount", &GameConfiguration::BombPowerupAmount, "BombPowerupPrice",
     &GameConfiguration::BombPowerupPrice},
    {PowerupType::Swap, Platform::TrNoop("Swap"), Platform::TrNoop("Swaps two tiles."),
     Platform::TrNoop("Swap two tiles"), "icon_swap", "IsSwapAvailable",
     &LevelData::IsSwapAvailable, "SwapPowerupAmount", &GameConfiguration::SwapPowerupAmount,
     "SwapPowerupPrice", &GameConfiguration::SwapPowerupPrice},
    {PowerupType::ColorBomb, Platform::TrNoop("Color bomb"),
     Platform::TrNoop("Destroys all tiles of the selected color."),
     Platform::TrNoop("Select a tile"), "icon_color_bomb", "IsColorBombAvailable",
     &LevelData::IsColorBombAvailable, "ColorBombPowerupAmount",
     &GameConfiguration::ColorBombPowerupAmount, "ColorBombPowerupPrice",
     &GameConfiguration::ColorBombPowerupPrice},
}};

static_assert(
    []
    {
        for (std::size_t i = 0; i < Powerups.size(); ++i)
            if (Powerups[i].Type != PowerupType(i))
                return false;
        return true;
    }(),
    "Powerups is indexed by PowerupType");

// A type outside the table reads as its last row.
constexpr const PowerupFacts& FactsOf(PowerupType type)
{
    const auto index = std::size_t(type);
    return Powerups[index < Powerups.size() ? index : Powerups.size() - 1];
}

} // namespace Quillaby
