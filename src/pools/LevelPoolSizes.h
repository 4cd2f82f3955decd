#pragma once

#include "core/LevelData.h"

#include <vector>

namespace Quillaby
{

// How many copies of each board object a level's board can hold at once,
// indexed by the enumeration numbers. The pools are filled to it when the
// level starts, so play makes no copy and a small level does not pay, at its
// first frame, for the largest board.
struct LevelPoolSizes
{
    // A blast over the board sets off at most one effect per cell; more of
    // one kind at once than this never show.
    static constexpr int MostEffectsPerKind = 48;

    // A colour the level refills with can fill every cell; one it only
    // places can fill no more than its placed cells.
    std::vector<int> ColorTiles;
    std::vector<int> Slots;
    std::vector<int> Blockers;
    std::vector<int> Collectibles;
    int LightBackgroundTiles = 0;
    int DarkBackgroundTiles = 0;

    static LevelPoolSizes Of(const LevelData& level);
};

} // namespace Quillaby
