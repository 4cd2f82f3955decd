/*
 * Checks which cells and lines a booster sweeps on a board of 4 by 3 cells, using tables of cases.
 * One test fixes the exact order of the indexes that Append adds, one the step directions that
 * Lines returns, and one the two border cells that LineEnds finds. A cell's index is y * 4 + x,
 * and a kind outside the known ones is expected to sweep nothing.
 */
#include "board/BoosterPattern.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace Quillaby
{
namespace
{

// A board 4 columns wide and 3 rows high, so a swapped width and height or a
// swapped x and y shows:
//    0  1  2  3
//    4  5  6  7
//    8  9 10 11
constexpr int Width = 4;
constexpr int Height = 3;

// Expected lists only what Append adds, without the entry that is already in the list.
struct PatternCase
{
    BoosterType Type;
    BoardCell At;
    std::vector<int> Expected;
};

TEST(BoosterPattern, VisitsEachLineFromEdgeToEdgeInItsOrder)
{
    // Repeated cells are part of the expected result. Cell (1, 1) is index 5, and the star gives
    // its row 4 to 7, its column 1, 5, 9, then 5, 5, 0, 5, 10 for one diagonal and 5, 8, 5, 2 for
    // the other.
    const std::vector<PatternCase> cases = {
        {BoosterType::Horizontal, {2, 1}, {4, 5, 6, 7}},
        {BoosterType::Vertical, {2, 1}, {2, 6, 10}},
        // The own cell, the ray up-left from it, the ray down-right from it.
        {BoosterType::DiagonalLeft, {2, 1}, {6, 6, 1, 6, 11}},
        // The ray down-left, then up-right.
        {BoosterType::DiagonalRight, {2, 1}, {6, 9, 6, 3}},
        {BoosterType::DiagonalLeft, {0, 2}, {8, 8, 8}},
        {BoosterType::DiagonalRight, {3, 0}, {3, 6, 9, 3}},
        {BoosterType::Cross, {0, 0}, {0, 1, 2, 3, 0, 4, 8}},
        {BoosterType::Star, {1, 1}, {4, 5, 6, 7, 1, 5, 9, 5, 5, 0, 5, 10, 5, 8, 5, 2}},
        {BoosterType(6), {1, 1}, {}},
    };
    for (const PatternCase& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "kind " << int(c.Type) << " at " << c.At.X << "," << c.At.Y);
        // The 99 stands in the list beforehand to prove that Append adds at the end and does not
        // clear what the caller has collected.
        std::vector<int> indexes = {99};
        BoosterPattern::Append(c.Type, c.At, Width, Height, indexes);
        std::vector<int> expected = {99};
        expected.insert(expected.end(), c.Expected.begin(), c.Expected.end());
        EXPECT_EQ(indexes, expected);
    }
}

TEST(BoosterPattern, TheSweptLinesOfEachKind)
{
    using Direction = BoosterPattern::Direction;
    // Rows count downwards, so the step (1, -1) runs right and up. Each line appears once, in one
    // direction only.
    const std::vector<std::pair<BoosterType, std::vector<std::pair<int, int>>>> cases = {
        {BoosterType::Horizontal, {{1, 0}}},
        {BoosterType::Vertical, {{0, 1}}},
        {BoosterType::DiagonalLeft, {{1, 1}}},
        {BoosterType::DiagonalRight, {{1, -1}}},
        {BoosterType::Cross, {{1, 0}, {0, 1}}},
        {BoosterType::Star, {{1, 0}, {0, 1}, {1, 1}, {1, -1}}},
        {BoosterType(6), {}},
    };
    for (const auto& [type, expected] : cases)
    {
        SCOPED_TRACE(int(type));
        std::vector<std::pair<int, int>> lines;
        for (const Direction line : BoosterPattern::Lines(type))
            lines.push_back({line.Dx, line.Dy});
        EXPECT_EQ(lines, expected);
    }
}

TEST(BoosterPattern, ALineEndsOnTheBoardsEdgesBehindAndAhead)
{
    struct Case
    {
        BoardCell Through;
        BoosterPattern::Direction Line;
        BoardCell First, Last;
    };
    // The first end lies against the step and the last end along it. From (3, 2) with step (1, 1),
    // going back reaches (1, 0), where the row runs out before the column. From (0, 0) with step
    // (1, -1) neither way is open, so both ends are the starting cell.
    const std::vector<Case> cases = {
        {{2, 1}, {1, 0}, {0, 1}, {3, 1}},  {{2, 1}, {0, 1}, {2, 0}, {2, 2}},
        {{2, 1}, {1, 1}, {1, 0}, {3, 2}},  {{2, 1}, {1, -1}, {1, 2}, {3, 0}},
        {{0, 0}, {1, -1}, {0, 0}, {0, 0}}, {{3, 2}, {1, 1}, {1, 0}, {3, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.Through.X << "," << c.Through.Y << " step "
                                        << c.Line.Dx << "," << c.Line.Dy);
        const auto [first, last] = BoosterPattern::LineEnds(c.Through, c.Line, Width, Height);
        EXPECT_EQ(first, c.First);
        EXPECT_EQ(last, c.Last);
    }
}

} // namespace
} // namespace Quillaby
