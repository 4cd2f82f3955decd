#pragma once

#include "core/BoosterType.h"
#include "core/ColorTileType.h"
#include "core/LevelGoalData.h"
#include "core/LevelTileData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quillaby
{

// One level record. Tiles (and Boosters, when given) are in board-index order:
// cell (x, y) is entry x + y * Width, row 0 at the top.
struct LevelData
{
    // The longest side a board may have, in cells.
    static constexpr std::int32_t MaxSide = 16;

    std::int32_t Number = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Moves = 0;
    std::int32_t Star1Score = 0;
    std::int32_t Star2Score = 0;
    std::int32_t Star3Score = 0;
    bool IsCrusherAvailable = false;
    bool IsBombAvailable = false;
    bool IsSwapAvailable = false;
    bool IsColorBombAvailable = false;
    bool EndGameAward = false;
    std::vector<LevelTileData> Tiles;
    std::vector<LevelGoalData> Goals;
    std::vector<ColorTileType> AvailableColors;
    // Boosters placed on colour cells by the level file: empty when the level
    // places none, else one entry per cell.
    std::vector<std::optional<BoosterType>> Boosters;

    // Appends Color1..Color6 to AvailableColors, keeping what is there.
    void Initialize();

    friend bool operator==(const LevelData&, const LevelData&) = default;
};

} // namespace Quillaby
