/*
 * Checks which chains the chooser picks on small boards written as rows of tokens. Board turns the
 * rows into the view that the chooser reads, with cells numbered row by row, and the goal helpers
 * build what a chain is judged by. The answers are lists of cell indices, tested against the chain
 * rules by IsLegalChain and, where one set of cells is expected, compared after sorting. Random
 * generators get fixed seeds, so each run draws the same numbers.
 */
#include "board/ChainChooser.h"

#include "core/CellToken.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

// A board view from Grid rows; every goal as given.
BoardView Board(const std::vector<std::string>& rows, std::vector<LevelGoal> goals = {})
{
    BoardView board;
    board.Height = int(rows.size());
    for (const std::string& row : rows)
    {
        std::istringstream tokens(row);
        int width = 0;
        for (std::string token; tokens >> token; ++width)
        {
            const auto cell = CellToken::Parse(token);
            EXPECT_TRUE(cell) << token;
            BoardView::Cell out;
            switch (cell->Tile.TileType)
            {
            case TileType::Color:
            // A random colour counts as a colour, with whatever colour value the parsed token
            // carries.
            case TileType::RandomColor:
                out.What = BoardView::Kind::Color;
                break;
            case TileType::Blocker:
                out.What = BoardView::Kind::Blocker;
                break;
            case TileType::Collectible:
                out.What = BoardView::Kind::Collectible;
                break;
            case TileType::Hole:
                out.What = BoardView::Kind::Hole;
                break;
            case TileType::Empty:
                out.What = BoardView::Kind::Empty;
                break;
            }
            // These are copied for every kind of cell; What tells which of them has a meaning.
            out.Color = cell->Tile.ColorTileType;
            out.Blocker = cell->Tile.BlockerType;
            out.Collectible = cell->Tile.CollectibleType;
            out.Slot = cell->Tile.SlotType;
            out.HasBooster = cell->Booster.has_value();
            // Without a booster the field still reads Horizontal, so HasBooster has to be looked
            // at first.
            out.Booster = cell->Booster.value_or(BoosterType::Horizontal);
            board.Cells.push_back(out);
        }
        board.Width = width;
    }
    board.Goals = std::move(goals);
    return board;
}

// A goal of slots, blockers or collectibles.
LevelGoal Pieces(const LevelGoalData& record)
{
    // The colour is only there to fill the field: these goals are not about colours.
    return {record, ColorTileType::Color1};
}

LevelGoal Tiles(ColorTileType color, int amount)
{
    // The colour goes in twice, in the record and in the goal itself, and the two must agree.
    // Names count from one and tokens from zero: Color2 is "c1" on a board.
    return {{.Type = GoalType::CollectTiles, .ColorTileType = color, .Amount = amount}, color};
}

// Every step of the chain goes to a side or corner neighbour of one colour,
// no cell twice, three cells at least.
LevelGoal Cakes(int amount)
{
    return Pieces({.Type = GoalType::CollectCollectibles,
                   .CollectibleType = CollectibleType::Cake,
                   .Amount = amount});
}

bool IsLegalChain(const BoardView& board, const std::vector<int>& chain)
{
    if (chain.size() < 3)
        return false;
    for (std::size_t i = 0; i < chain.size(); ++i)
    {
        const BoardView::Cell& cell = board.Cells[std::size_t(chain[i])];
        // Each cell is compared with the first one's colour. Counting also catches a step that
        // stays on its own cell, which the distance check below would let through.
        if (cell.What != BoardView::Kind::Color ||
            cell.Color != board.Cells[std::size_t(chain[0])].Color ||
            std::count(chain.begin(), chain.end(), chain[i]) != 1)
            return false;
        if (i > 0)
        {
            // Columns and rows are compared, not raw indices, so a chain can't wrap round the
            // edge. On a board 3 wide, cells 2 and 3 are neighbours by index, but their columns
            // differ by 2.
            const int dx = chain[i] % board.Width - chain[i - 1] % board.Width;
            const int dy = chain[i] / board.Width - chain[i - 1] / board.Width;
            if (std::abs(dx) > 1 || std::abs(dy) > 1)
                return false;
        }
    }
    return true;
}

std::vector<int> Sorted(std::vector<int> cells)
{
    // A chain can be walked from either end, and some groups in several ways; sorting leaves just
    // the question of which cells were taken.
    std::sort(cells.begin(), cells.end());
    return cells;
}

struct GreedyCase
{
    const char* Name;
    std::vector<std::string> Rows;
    std::vector<LevelGoal> Goals;
    // The cells of the expected chain, in any order.
    std::vector<int> Cells;
};

TEST(ChainChooserTest, GreedyTakesTheChainThatLowersTheGoalsMostThenTheLongest)
{
    // Each board offers at least two chains, and one rule decides. In the third case, four c1 and
    // three c0 both lower a goal of 2 by 2, so length breaks the tie. In the cake case, clearing
    // 5, 10 and 15 empties the column under the cake, while the four c1 only help donuts. In the
    // booster case, the chain's horizontal booster reaches the stone at the end of its row. In the
    // last, three c0 on the diagonal win over four c1 because the goal asks for c0.
    const std::vector<GreedyCase> cases{
        {"the goal's colour beats a longer chain of another",
         {"c0 c0 c0 c0 c0", "c1 c1 c1 c2 c3"},
         {Tiles(ColorTileType::Color2, 10)},
         {5, 6, 7}},
        {"no goal to lower: the longest chain",
         {"c0 c0 c0 c2 c3", "c1 c1 c1 c1 c3"},
         {Tiles(ColorTileType::Color6, 10)},
         {5, 6, 7, 8}},
        {"a goal lowered past zero counts for nothing more: the longer chain",
         {"c0 c0 c0 c2 c3", "c1 c1 c1 c1 c3"},
         {Tiles(ColorTileType::Color1, 2), Tiles(ColorTileType::Color2, 2)},
         {5, 6, 7, 8}},
        {"ice under a chain",
         {"c0 c0 c0 c2 c3", "c1/ice c1 c1 c2 c3"},
         {Pieces({.Type = GoalType::CollectSlots, .SlotType = SlotType::Ice, .Amount = 5})},
         {5, 6, 7}},
        {"stone beside a chain",
         {"c0 c0 c0 c2 c3", "c1 c1 c1 c2 c3", "stone stone c3 c2 c0"},
         {Pieces(
             {.Type = GoalType::CollectBlockers, .BlockerType = BlockerType::Stone, .Amount = 5})},
         {5, 6, 7}},
        {"a cake goal: the chain under the cake, not the longer one under donuts",
         {"cake c3 c3 donut donut", "c0 c2 c3 c1 c1", "c0 c2 c4 c1 c1", "c0 c4 c2 c3 c4"},
         {Cakes(1)},
         {5, 10, 15}},
        {"a booster whose blast breaks the goal's stone beats a longer chain",
         {"c0 c0 c0+h c2 stone", "c1 c1 c1 c1 c3"},
         {Pieces(
             {.Type = GoalType::CollectBlockers, .BlockerType = BlockerType::Stone, .Amount = 1})},
         {0, 1, 2}},
        {"a chain only through corners",
         {"c0 c1 c2", "c1 c0 c1", "c2 c1 c0"},
         {Tiles(ColorTileType::Color1, 5)},
         {0, 4, 8}},
    };
    for (const GreedyCase& c : cases)
    {
        const BoardView board = Board(c.Rows, c.Goals);
        // A new chooser for each case, so nothing kept from an earlier board can help or spoil the
        // choice.
        ChainChooser chooser;
        std::mt19937 random(1);
        const std::vector<int> chain = chooser.Choose(board, {}, random);
        EXPECT_TRUE(IsLegalChain(board, chain)) << c.Name;
        EXPECT_EQ(Sorted(chain), c.Cells) << c.Name;
    }
}

TEST(ChainChooserTest, EveryPolicyFindsNothingOnABoardWithoutAChain)
{
    // The nearest this board comes to a chain is pairs: c0 at cells 0 and 1 and again at 10 and
    // 11, c1 at 2 and 3. Each policy has to answer with an empty chain.
    const BoardView board = Board({"c0 c0 c1 c1", "c2 c3 stone c2", "c1 hole c0 c0"});
    for (const auto kind :
         {ChainPolicy::Kind::Greedy, ChainPolicy::Kind::Random, ChainPolicy::Kind::Mixed})
    {
        ChainChooser chooser;
        std::mt19937 random(4);
        EXPECT_TRUE(chooser.Choose(board, {kind, 0.5}, random).empty()) << ChainPolicy::Name(kind);
    }
}

TEST(ChainChooserTest, RandomChainsAreLegalAndVaried)
{
    const BoardView board = Board({"c0 c0 c0 c1", "c0 c1 c1 c1", "c2 c2 c0 c1", "c2 c3 c3 c3"}, {});
    ChainChooser chooser;
    std::mt19937 random(7);
    std::set<std::vector<int>> seen;
    for (int draw = 0; draw < 200; ++draw)
    {
        const std::vector<int> chain = chooser.Choose(board, {ChainPolicy::Kind::Random}, random);
        ASSERT_TRUE(IsLegalChain(board, chain));
        // Chains are kept in the order walked, so the same cells taken another way count as
        // another chain. The three c2 alone, all touching one another, give six.
        seen.insert(chain);
    }
    // Four groups of three or more, each with many paths.
    EXPECT_GT(seen.size(), 20u);
}

TEST(ChainChooserTest, ARandomChainWhoseWalksAllEndEarlyIsFoundBySearchOnAFreshChooser)
{
    // From the middle of a line every walk stops after two cells; the search
    // that follows must not read what only a greedy choice prepares.
    const BoardView board = Board({"c0 c0 c0", "c1 c2 c1"});
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u})
    {
        // The first draw for each seed meets a chooser that has done nothing yet; the four after
        // it reuse that chooser. Row 0 holds the only chain, so every draw must find it, wherever
        // its walks begin.
        ChainChooser chooser;
        std::mt19937 random(seed);
        for (int draw = 0; draw < 5; ++draw)
            EXPECT_EQ(Sorted(chooser.Choose(board, {ChainPolicy::Kind::Random}, random)),
                      (std::vector<int>{0, 1, 2}))
                << seed;
    }
}

} // namespace
TEST(ChainChooserTest, CandidatesAreTheBestChainOfEachWorthiestGroup)
{
    // Colour 1 lowers the goal by four, colour 2 by three; colour 0 only by length.
    const BoardView board =
        Board({"c1 c1 c1 c1 c0", "c2 c2 c2 c0 c0", "c3 c4 c3 c4 c3"},
              {Tiles(ColorTileType::Color2, 9), Tiles(ColorTileType::Color3, 9)});
    ChainChooser chooser;
    std::mt19937 random(1);
    const std::vector<int> greedy = chooser.Choose(board, {}, random);
    const auto two = chooser.Candidates(board, {}, 2);
    // An assertion, because the lines below index both entries.
    ASSERT_EQ(two.size(), 2u);
    // Compared unsorted: the first candidate must be the greedy choice step for step, not just the
    // same cells.
    EXPECT_EQ(two[0], greedy);
    EXPECT_EQ(Sorted(two[0]), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Sorted(two[1]), (std::vector<int>{5, 6, 7}));
    const auto all = chooser.Candidates(board, {}, 10);
    // The number asked for is an upper limit. Only three groups here can form a chain, since the
    // c3 and c4 in the last row never touch their own colour, so 10 still gives three.
    ASSERT_EQ(all.size(), 3u);
    // The c0 chain comes last although it is as long as the c2 one: no goal asks for its colour.
    EXPECT_EQ(Sorted(all[2]), (std::vector<int>{4, 8, 9}));
    for (const auto& chain : all)
        EXPECT_TRUE(IsLegalChain(board, chain));
    // Each colour has two cells touching at a corner, one short of a chain, so there is no
    // candidate.
    EXPECT_TRUE(chooser.Candidates(Board({"c0 c1", "c1 c0"}), {}, 3).empty());
}

} // namespace Quillaby
