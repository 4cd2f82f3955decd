#pragma once

#include "core/LevelReader.h"

#include <random>
#include <string>

namespace Quillaby::Testing
{

// A square level of random colour tiles (the first `colors` colours) with a
// goal out of reach, so a play lasts all its moves.
inline LevelData RandomBoardLevel(int side, int colors, int moves, unsigned seed)
{
    std::mt19937 random(seed);
    std::string grid;
    for (int y = 0; y < side; ++y)
    {
        std::string row;
        for (int x = 0; x < side; ++x)
            row += (x ? " c" : "c") + std::to_string(random() % unsigned(colors));
        grid += (y ? ", \"" : "\"") + row + "\"";
    }
    std::string available;
    for (int color = 0; color < colors; ++color)
        available += (color ? ", " : "") + std::to_string(color);
    const std::string text =
        "{\"Number\": 1, \"Width\": " + std::to_string(side) +
        ", \"Height\": " + std::to_string(side) + ", \"Moves\": " + std::to_string(moves) +
        R"(, "Star1Score": 1, "Star2Score": 2, "Star3Score": 3, "Grid": [)" + grid +
        R"(], "Goals": [{"Type": "CollectTiles", "Amount": 100000000}],)" +
        " \"AvailableColors\": [" + available + "]}";
    return *LevelReader::Parse(text, "random board").Value;
}

} // namespace Quillaby::Testing
