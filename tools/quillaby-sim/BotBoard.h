#pragma once

#include "core/BlockerType.h"
#include "core/BoosterType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/GoalType.h"
#include "core/SlotType.h"

#include <cstdint>
#include <vector>

namespace Quillaby
{
class HeadlessGame;
}

namespace Quillaby::Sim
{

// What a bot sees of the board at rest: one entry per cell, and the goals
// still open. Read from the running game; changing it changes nothing there.
struct BotBoard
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
    };

    // A goal with what it counts, random colours already turned into the
    // play's colour.
    struct Goal
    {
        GoalType Type = GoalType::CollectTiles;
        int Remaining = 0;
        ColorTileType Color = ColorTileType::Color1;
        SlotType Slot = SlotType::Normal;
        BlockerType Blocker = BlockerType::Grass;
        CollectibleType Collectible = CollectibleType::Cake;
    };

    int Width = 0;
    int Height = 0;
    std::vector<Cell> Cells;
    std::vector<Goal> Goals;

    // Overwrites this board with the game's, reusing its storage.
    void Read(HeadlessGame& game);

    bool IsColor(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < Width && y < Height &&
               Cells[std::size_t(x + y * Width)].What == Kind::Color;
    }
    int BoosterCount() const;
};

} // namespace Quillaby::Sim
