#pragma once

#include "core/LevelData.h"
#include "core/LevelReader.h"
#include "core/PowerupType.h"

#include <algorithm>
#include <cassert>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Quillaby
{

// A level for tests, in the level file's terms: the Grid rows (row 0 first)
// and the few fields a test cares about.
struct LevelSketch
{
    std::vector<std::string> Rows;
    int Moves = 30;
    // The goals as the level file's JSON objects, comma-separated.
    std::string Goals;
    int Number = 1;
    bool EndGameAward = false;
    int Star1 = 30;
    int Star2 = 60;
    int Star3 = 90;
    // ColorTileType numbers.
    std::vector<int> Colors = {0, 1, 2, 3, 4, 5};
    // The powerups the level offers.
    std::vector<PowerupType> Powerups{};
};

inline bool Offers(const LevelSketch& sketch, PowerupType type)
{
    return std::find(sketch.Powerups.begin(), sketch.Powerups.end(), type) != sketch.Powerups.end();
}

// The level file's text of the sketch.
inline std::string LevelText(const LevelSketch& sketch)
{
    std::vector<std::string> quoted;
    for (const std::string& row : sketch.Rows)
        quoted.push_back("\"" + row + "\"");
    std::istringstream firstRow(sketch.Rows.empty() ? std::string() : sketch.Rows.front());
    int width = 0;
    for (std::string token; firstRow >> token;)
        ++width;
    return fmt::format(
        R"({{"Number": {}, "Width": {}, "Height": {}, "Moves": {}, "Star1Score": {}, )"
        R"("Star2Score": {}, "Star3Score": {}, "EndGameAward": {}, "Grid": [{}], )"
        R"("Goals": [{}], "AvailableColors": [{}], "IsCrusherAvailable": {}, )"
        R"("IsBombAvailable": {}, "IsSwapAvailable": {}, "IsColorBombAvailable": {}}})",
        sketch.Number, width, sketch.Rows.size(), sketch.Moves, sketch.Star1, sketch.Star2,
        sketch.Star3, sketch.EndGameAward, fmt::join(quoted, ", "), sketch.Goals,
        fmt::join(sketch.Colors, ", "), Offers(sketch, PowerupType::Crusher),
        Offers(sketch, PowerupType::Bomb), Offers(sketch, PowerupType::Swap),
        Offers(sketch, PowerupType::ColorBomb));
}

// The level record of the sketch, read the way the game reads its files.
inline LevelData PlayLevel(const LevelSketch& sketch)
{
    LoadResult<LevelData> level = LevelReader::Parse(LevelText(sketch), "test level");
    assert(level.Ok() && "the test level reads");
    return level.Ok() ? *level.Value : LevelData{};
}

// A small valid level file with the given number: three cells, one on ice.
inline std::string SmallLevel(int number)
{
    LevelSketch sketch;
    sketch.Rows = {"c0 c1/ice c0"};
    sketch.Moves = 5;
    sketch.Number = number;
    sketch.Star1 = 10;
    sketch.Star2 = 20;
    sketch.Star3 = 30;
    sketch.Colors = {0, 1};
    return LevelText(sketch);
}

// A level whose goal is never met and whose moves do not run out, over the
// given colours; the rows are the caller's.
inline LevelSketch EndlessLevel(std::vector<int> colors)
{
    LevelSketch sketch;
    sketch.Moves = 1000000;
    sketch.Goals = R"({"Type": "CollectTiles", "Amount": 100000000})";
    sketch.Star1 = 1;
    sketch.Star2 = 2;
    sketch.Star3 = 3;
    sketch.Colors = std::move(colors);
    return sketch;
}

// Rows of random colour tiles of the first `colors` colours, from `seed`.
inline std::vector<std::string> RandomRows(int width, int height, int colors, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y)
    {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += (x ? " c" : "c") + std::to_string(random() % unsigned(colors));
        rows.push_back(row);
    }
    return rows;
}

// Five by five: a row of five Color1 tiles on top, mixed colours below (no
// neighbours of one colour there).
inline std::vector<std::string> TopRowBoard()
{
    return {"c0 c0 c0 c0 c0", "c1 c2 c3 c4 c5", "c2 c3 c4 c5 c1", "c3 c4 c5 c1 c2",
            "c4 c5 c1 c2 c3"};
}

} // namespace Quillaby
