/*
 * Lists the cells a booster's blast covers and gives the lines and line ends that describe it.
 * Append builds each pattern from rays that step until they leave the board, so rows and columns
 * start at an edge while diagonals start at the booster's own cell. Lines and LineEnds describe
 * the same lines by direction, without listing cells.
 */
#include "board/BoosterPattern.h"

#include <array>

namespace Quillaby
{

namespace
{

using Direction = BoosterPattern::Direction;

constexpr Direction Right{1, 0};
constexpr Direction Down{0, 1};
constexpr Direction DownRight{1, 1};
constexpr Direction UpRight{1, -1};

constexpr std::array<Direction, 1> HorizontalLines{Right};
constexpr std::array<Direction, 1> VerticalLines{Down};
constexpr std::array<Direction, 1> DiagonalLeftLines{DownRight};
constexpr std::array<Direction, 1> DiagonalRightLines{UpRight};
constexpr std::array<Direction, 2> CrossLines{Right, Down};
// These arrays have static storage, so the spans Lines returns stay valid after the call.
constexpr std::array<Direction, 4> StarLines{Right, Down, DownRight, UpRight};

struct Grid
{
    int Width;
    int Height;

    bool Contains(BoardCell cell) const
    {
        return cell.X >= 0 && cell.X < Width && cell.Y >= 0 && cell.Y < Height;
    }
};

// from + k (dx, dy) for k = 0, 1, ... while on the board.
void AppendRay(BoardCell from, int dx, int dy, Grid grid, std::vector<int>& indexes)
{
    // A start outside the board adds nothing. The step must not be (0, 0), or the loop would never
    // leave the board.
    for (BoardCell at = from; grid.Contains(at); at = {at.X + dx, at.Y + dy})
        indexes.push_back(at.ToIndex(grid.Width));
}

void AppendHorizontal(BoardCell at, Grid grid, std::vector<int>& indexes)
{
    AppendRay({0, at.Y}, 1, 0, grid, indexes);
}

void AppendVertical(BoardCell at, Grid grid, std::vector<int>& indexes)
{
    AppendRay({at.X, 0}, 0, 1, grid, indexes);
}

void AppendDiagonalLeft(BoardCell at, Grid grid, std::vector<int>& indexes)
{
    // This push has no bounds check, so the booster's cell must be on the board. Both rays start
    // there too, so the cell is listed three times.
    indexes.push_back(at.ToIndex(grid.Width));
    AppendRay(at, -1, -1, grid, indexes);
    AppendRay(at, 1, 1, grid, indexes);
}

void AppendDiagonalRight(BoardCell at, Grid grid, std::vector<int>& indexes)
{
    // Both rays include the booster's cell, so it is listed twice.
    AppendRay(at, -1, 1, grid, indexes);
    AppendRay(at, 1, -1, grid, indexes);
}

} // namespace

void BoosterPattern::Append(BoosterType type, BoardCell at, int width, int height,
                            std::vector<int>& indexes)
{
    const Grid grid{width, height};
    switch (type)
    {
    case BoosterType::Horizontal:
        return AppendHorizontal(at, grid, indexes);
    case BoosterType::Vertical:
        return AppendVertical(at, grid, indexes);
    case BoosterType::DiagonalLeft:
        return AppendDiagonalLeft(at, grid, indexes);
    case BoosterType::DiagonalRight:
        return AppendDiagonalRight(at, grid, indexes);
    case BoosterType::Cross:
        AppendHorizontal(at, grid, indexes);
        return AppendVertical(at, grid, indexes);
    case BoosterType::Star:
        // The booster's cell comes seven times in a star: once each from row and column, three
        // times from diagonal-left and twice from diagonal-right. A caller that must act once per
        // cell has to drop the repeats.
        AppendHorizontal(at, grid, indexes);
        AppendVertical(at, grid, indexes);
        AppendDiagonalLeft(at, grid, indexes);
        return AppendDiagonalRight(at, grid, indexes);
    }
}

std::span<const Direction> BoosterPattern::Lines(BoosterType type)
{
    switch (type)
    {
    case BoosterType::Horizontal:
        return HorizontalLines;
    case BoosterType::Vertical:
        return VerticalLines;
    case BoosterType::DiagonalLeft:
        return DiagonalLeftLines;
    case BoosterType::DiagonalRight:
        return DiagonalRightLines;
    case BoosterType::Cross:
        return CrossLines;
    case BoosterType::Star:
        return StarLines;
    }
    return {};
}

std::pair<BoardCell, BoardCell> BoosterPattern::LineEnds(BoardCell through, Direction direction,
                                                         int width, int height)
{
    const Grid grid{width, height};
    const auto [dx, dy] = direction;
    // Walks back, then forward, looking one step ahead so that both results stay on the board.
    // With a width of 5 and a height of 4, the line through (1, 2) in direction (1, -1) runs from
    // (0, 3) to (3, 0). The direction must not be (0, 0).
    BoardCell first = through;
    while (grid.Contains({first.X - dx, first.Y - dy}))
        first = {first.X - dx, first.Y - dy};
    BoardCell last = through;
    while (grid.Contains({last.X + dx, last.Y + dy}))
        last = {last.X + dx, last.Y + dy};
    return {first, last};
}

} // namespace Quillaby
