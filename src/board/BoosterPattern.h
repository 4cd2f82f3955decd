#pragma once

#include "core/BoardCell.h"
#include "core/BoosterType.h"

#include <span>
#include <utility>
#include <vector>

namespace Quillaby
{

// Where a booster's blast reaches on a board of width x height, as pure
// geometry: each of its lines runs from edge to edge through the booster's
// cell. Holes are the caller's to leave out.
class BoosterPattern
{
public:
    // The step from one cell of a line to the next.
    struct Direction
    {
        int Dx = 0;
        int Dy = 0;
    };

    // Appends the board indices of the blast of `type` through `at`, in
    // visiting order: a row left to right, a column top to bottom, the
    // diagonal-left line (the own cell, then up-left, then down-right, each
    // ray from the own cell) and the diagonal-right line (down-left, then
    // up-right); a cross is row then column, a star all four. Lines meet on
    // the own cell, so it may come more than once. Nothing for a value
    // outside the six kinds.
    static void Append(BoosterType type, BoardCell at, int width, int height,
                       std::vector<int>& indexes);

    // The lines the blast of `type` sweeps, for its visuals.
    static std::span<const Direction> Lines(BoosterType type);
    // The first and the last cell on the board of the line through `through`.
    static std::pair<BoardCell, BoardCell> LineEnds(BoardCell through, Direction direction,
                                                    int width, int height);
};

} // namespace Quillaby
