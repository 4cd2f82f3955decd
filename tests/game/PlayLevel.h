#pragma once

#include "core/LevelData.h"
#include "core/LevelReader.h"

#include <cassert>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sstream>
#include <string>
#include <vector>

namespace Quillaby
{

struct PlayLevelSpec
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
};

// A level record for the play tests, read the way the game reads its files.
inline LevelData PlayLevel(const PlayLevelSpec& spec)
{
    std::vector<std::string> quoted;
    for (const std::string& row : spec.Rows)
        quoted.push_back("\"" + row + "\"");
    std::istringstream firstRow(spec.Rows.empty() ? std::string() : spec.Rows.front());
    int width = 0;
    for (std::string token; firstRow >> token;)
        ++width;
    const std::string text =
        fmt::format(R"({{"Number": {}, "Width": {}, "Height": {}, "Moves": {}, "Star1Score": {}, )"
                    R"("Star2Score": {}, "Star3Score": {}, "EndGameAward": {}, "Grid": [{}], )"
                    R"("Goals": [{}], "AvailableColors": [0, 1, 2, 3, 4, 5]}})",
                    spec.Number, width, spec.Rows.size(), spec.Moves, spec.Star1, spec.Star2,
                    spec.Star3, spec.EndGameAward, fmt::join(quoted, ", "), spec.Goals);
    LoadResult<LevelData> level = LevelReader::Parse(text, "play level");
    assert(level.Ok() && "the play level reads");
    return level.Ok() ? *level.Value : LevelData{};
}

// Five by five: a row of five Color1 tiles on top, mixed colours below (no
// neighbours of one colour there).
inline std::vector<std::string> TopRowBoard()
{
    return {"c0 c0 c0 c0 c0", "c1 c2 c3 c4 c5", "c2 c3 c4 c5 c1", "c3 c4 c5 c1 c2",
            "c4 c5 c1 c2 c3"};
}

} // namespace Quillaby
