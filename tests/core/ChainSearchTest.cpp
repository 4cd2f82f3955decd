/*
 * Checks the search for chains of three like-coloured tiles that touch by side or corner, and the
 * two ways to get one on a board without any. Small text boards are parsed into a flat, row-by-row
 * colour list, which ChainSearch takes together with width and height. Shuffles come back as index
 * lists that Apply turns into a new board, so the result can be searched again.
 */
#include "core/ChainSearch.h"

#include "platform/util/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

struct Grid
{
    std::vector<std::int32_t> Colors;
    int Width = 0;
    int Height = 0;
};

// Rows of digits (a colour) and '.' (no colour tile), row 0 first.
Grid Parse(const std::vector<std::string>& rows)
{
    // The width comes from the first row, so there must be at least one row and they must be
    // equally long; cell (row, column) lands at row * Width + column.
    Grid grid{{}, int(rows.front().size()), int(rows.size())};
    for (const std::string& row : rows)
        for (const char cell : row)
            grid.Colors.push_back(cell == '.' ? ChainSearch::NoColor : cell - '0');
    return grid;
}

TEST(ChainSearchTest, FindsAChainThroughSidesAndCorners)
{
    // Chain asks about the colours as they lie, CanHold about what the cells could hold after
    // moving tiles. "two and two" separates them: colour 0 has four tiles but no three in touch.
    // "00.00" also has four, yet its gap leaves no three touching cells, so neither holds.
    const struct
    {
        const char* Name;
        std::vector<std::string> Rows;
        bool Chain;
        bool CanHold;
    } cases[] = {
        {"three in a row", {"000", "121"}, true, true},
        {"a bend", {"01", "00"}, true, true},
        {"corners only", {"011", "101", "120"}, true, true},
        {"two and two", {"0011", "2233", "0011"}, false, true},
        {"a gap breaks it", {"00.00"}, false, false},
        {"a corner across a gap", {"0.1", ".0.", "1.0"}, true, true},
        {"pairs apart", {"0.0", "...", "1.1"}, false, false},
        {"two tiles", {"00"}, false, false},
        {"nothing", {"...", "..."}, false, false},
    };
    for (const auto& c : cases)
    {
        const Grid grid = Parse(c.Rows);
        EXPECT_EQ(ChainSearch::HasChain(grid.Colors, grid.Width, grid.Height), c.Chain) << c.Name;
        EXPECT_EQ(ChainSearch::CanHoldChain(grid.Colors, grid.Width, grid.Height), c.CanHold)
            << c.Name;
    }
}

std::vector<std::int32_t> Apply(const Grid& grid, const ChainSearch::Shuffle& shuffle)
{
    std::vector<std::int32_t> colors = grid.Colors;
    // Reads from grid.Colors, not from the copy being written. With Cells {0, 2} and Sources {2,
    // 0} the two tiles swap; reading the copy would put cell 2's colour in both.
    for (std::size_t k = 0; k < shuffle.Cells.size(); ++k)
        colors[std::size_t(shuffle.Cells[k])] = grid.Colors[std::size_t(shuffle.Sources[k])];
    return colors;
}

TEST(ChainSearchTest, AShuffleMovesOnlyColourTilesAndMakesAChain)
{
    // No chain at the start, but colours 0 and 1 have four tiles each, enough to make one. The '.'
    // is at row 1, column 1, which is index 1 * 4 + 1 = 5.
    const Grid grid = Parse({"0011", "2.33", "0011"});
    Platform::Random random(8);
    const ChainSearch::Shuffle shuffle =
        ChainSearch::ShuffleIntoChain(grid.Colors, grid.Width, grid.Height, random, 100);
    ASSERT_FALSE(shuffle.Cells.empty());
    const std::vector<std::int32_t> shuffled = Apply(grid, shuffle);
    EXPECT_TRUE(ChainSearch::HasChain(shuffled, grid.Width, grid.Height));
    EXPECT_EQ(shuffled[5], ChainSearch::NoColor) << "the empty cell stays empty";
    std::vector<std::int32_t> before = grid.Colors;
    std::vector<std::int32_t> after = shuffled;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after) << "the same tiles, only moved";

    // A fresh generator with the same seed is needed, since the first one has already advanced.
    Platform::Random again(8);
    const ChainSearch::Shuffle replayed =
        ChainSearch::ShuffleIntoChain(grid.Colors, grid.Width, grid.Height, again, 100);
    EXPECT_EQ(replayed.Sources, shuffle.Sources) << "a seed replays the shuffle";
}

TEST(ChainSearchTest, TooFewTilesOfAnyColourLeaveOnlyARecolouring)
{
    // No colour occurs more than twice here, so no rearrangement can line up three and the
    // attempts must end with an empty shuffle.
    const Grid grid = Parse({"012", "345", "012"});
    Platform::Random random(3);
    EXPECT_TRUE(ChainSearch::ShuffleIntoChain(grid.Colors, grid.Width, grid.Height, random, 50)
                    .Cells.empty());
    const auto cells = ChainSearch::DrawChainCells(grid.Colors, grid.Width, grid.Height, random);
    ASSERT_EQ(cells.size(), 3u);
    std::vector<std::int32_t> recoloured = grid.Colors;
    // Colour 9 is not on the board, so a chain found afterwards must consist of exactly the three
    // drawn cells.
    for (const auto cell : cells)
        recoloured[std::size_t(cell)] = 9;
    EXPECT_TRUE(ChainSearch::HasChain(recoloured, grid.Width, grid.Height));

    // Four tiles, but no two of them touch, so there are no three cells to draw.
    const Grid scattered = Parse({"0.1", "...", "2.3"});
    EXPECT_TRUE(
        ChainSearch::DrawChainCells(scattered.Colors, scattered.Width, scattered.Height, random)
            .empty());
}

} // namespace
} // namespace Quillaby
