#pragma once

#include "core/IapItem.h"
#include "core/ResolutionOverride.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillaby
{

// The one global tuning record, shared by reference.
struct GameConfiguration
{
    std::int32_t DefaultTileScore = 0;
    std::int32_t MaxLives = 0;
    // Seconds until one lost life comes back.
    std::int32_t TimeToNextLife = 0;
    std::int32_t LivesRefillCost = 0;
    std::int32_t InitialCoins = 0;
    std::int32_t NumTilesNeededForRegularBooster = 0;
    std::int32_t NumTilesNeededForCrossBooster = 0;
    std::int32_t NumTilesNeededForStarBooster = 0;
    std::int32_t CrusherPowerupAmount = 0;
    std::int32_t CrusherPowerupPrice = 0;
    std::int32_t BombPowerupAmount = 0;
    std::int32_t BombPowerupPrice = 0;
    std::int32_t SwapPowerupAmount = 0;
    std::int32_t SwapPowerupPrice = 0;
    std::int32_t ColorBombPowerupAmount = 0;
    std::int32_t ColorBombPowerupPrice = 0;
    std::int32_t NumExtraMoves = 0;
    std::int32_t ExtraMovesCost = 0;
    float DefaultZoomLevel = 0.0f;
    // Carried for the screen layout; no game logic reads it.
    float DefaultCanvasScalingMatch = 0.0f;
    std::vector<ResolutionOverride> ResolutionOverrides;
    std::int32_t RewardedAdCoins = 0;
    std::vector<IapItem> IapItems;
    // The advertising service's identifier of this game.
    std::string AdvertisingGameId;

    // The zoom of the first override whose Width and Height both equal the
    // screen's size in pixels, else DefaultZoomLevel.
    float GetZoomLevel(std::int32_t screenWidthPx, std::int32_t screenHeightPx) const;

    friend bool operator==(const GameConfiguration&, const GameConfiguration&) = default;
};

} // namespace Quillaby
