#pragma once

#include "board/LevelGoal.h"
#include "core/BlockerType.h"
#include "core/BoosterType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/SlotType.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Quillaby
{

// What a chooser of chains sees of the board at rest (the hint, the bots):
// one entry per cell, and the goals still open. A copy: changing it changes
// nothing on the board.
struct BoardView
{
    enum class Kind : std::uint8_t
    {
        Hole,
        Empty,
        Color,
        Blocker,
        Collectible,
    };

    struct Cell
    {
        Kind What = Kind::Empty;
        ColorTileType Color = ColorTileType::Color1;
        bool HasBooster = false;
        BoosterType Booster = BoosterType::Horizontal;
        SlotType Slot = SlotType::Normal;
        BlockerType Blocker = BlockerType::Grass;
        CollectibleType Collectible = CollectibleType::Cake;
    };

    int Width = 0;
    int Height = 0;
    std::vector<Cell> Cells;
    // The play's goals not yet met, with their counting rule.
    std::vector<LevelGoal> Goals;

    bool IsColor(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < Width && y < Height &&
               Cells[std::size_t(x + y * Width)].What == Kind::Color;
    }
    int GoalsLeft() const
    {
        int left = 0;
        for (const LevelGoal& goal : Goals)
            left += goal.Amount();
        return left;
    }
    int BoosterCount() const
    {
        return int(std::count_if(Cells.begin(), Cells.end(),
                                 [](const Cell& cell) { return cell.HasBooster; }));
    }
};

} // namespace Quillaby
