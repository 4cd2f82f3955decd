/*
 * Finds the powerup and target that lower the goals further than the chain just chosen. Every
 * usable type is tried on every cell it may be tapped on: CellsHit lists what would be cleared and
 * the chooser counts the goals for those cells. The chooser must have made its choice on the same
 * board beforehand, since that choice sets the bar.
 */
#include "app/bot/BotPowerups.h"

#include "core/PowerupFacts.h"

namespace Quillaby::Sim
{

namespace
{

using Kind = BoardView::Kind;

// The cells a powerup tapped on `target` clears: the crusher its cell, the
// bomb the nine around it, the colour bomb every tile of the target's colour.
void CellsHit(const BoardView& board, PowerupType type, int target, std::vector<int>& cells)
{
    // The caller passes the same buffer for every target, so the last one's cells must go first.
    cells.clear();
    const BoardView::Cell& tapped = board.Cells[std::size_t(target)];
    const int x = target % board.Width;
    const int y = target / board.Width;
    switch (type)
    {
    case PowerupType::Crusher:
        cells.push_back(target);
        return;
    case PowerupType::Bomb:
        // Cells over the edge are left out: in a corner of a board at least 2 by 2, four of the
        // nine remain.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && y + dy >= 0 && x + dx < board.Width && y + dy < board.Height)
                    cells.push_back(x + dx + (y + dy) * board.Width);
        return;
    case PowerupType::ColorBomb:
        for (int i = 0; i < int(board.Cells.size()); ++i)
            if (board.Cells[std::size_t(i)].What == Kind::Color &&
                board.Cells[std::size_t(i)].Color == tapped.Color)
                cells.push_back(i);
        return;
    case PowerupType::Swap:
        return;
    }
}

// Blockers can be tapped with the crusher alone; the other types need a colour tile, which is also
// what gives the colour bomb a colour to match.
bool IsTarget(const BoardView::Cell& cell, PowerupType type)
{
    return cell.What == Kind::Color || (type == PowerupType::Crusher && cell.What == Kind::Blocker);
}

} // namespace

std::vector<PowerupType> OfferedPowerups(const LevelData& level)
{
    std::vector<PowerupType> offered;
    for (const PowerupFacts& powerup : Powerups)
        if (level.*powerup.Offered)
            offered.push_back(powerup.Type);
    return offered;
}

std::optional<PowerupMove> BestPowerupMove(const BoardView& board, ChainChooser& chooser,
                                           const std::vector<PowerupType>& usable)
{
    std::optional<PowerupMove> best;
    int bar = chooser.ChosenLowered();
    std::vector<int> cells;
    for (const PowerupType type : usable)
    {
        // Two tiles to pick and no goal counted by itself: left to players.
        if (type == PowerupType::Swap)
            continue;
        for (int target = 0; target < int(board.Cells.size()); ++target)
        {
            if (!IsTarget(board.Cells[std::size_t(target)], type))
                continue;
            CellsHit(board, type, target, cells);
            const int lowered = chooser.Lowered(cells);
            // Strictly greater, so the first find wins a tie: if the chain lowers 3 and two moves
            // lower 5, the earlier raises the bar to 5 and the later fails it.
            if (lowered > bar)
            {
                bar = lowered;
                best = PowerupMove{type, target, lowered};
            }
        }
    }
    return best;
}

} // namespace Quillaby::Sim
