#include "BotPlayer.h"
#include "BotPolicy.h"
#include "BotSummary.h"
#include "core/CellToken.h"
#include "core/LevelReader.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace Quillaby;
using namespace Quillaby::Sim;

// A bot's board from Grid rows; every goal as given.
BotBoard Board(const std::vector<std::string>& rows, std::vector<BotBoard::Goal> goals = {})
{
    BotBoard board;
    board.Height = int(rows.size());
    for (const std::string& row : rows)
    {
        std::istringstream tokens(row);
        int width = 0;
        for (std::string token; tokens >> token; ++width)
        {
            const auto cell = CellToken::Parse(token);
            EXPECT_TRUE(cell) << token;
            BotBoard::Cell out;
            switch (cell->Tile.TileType)
            {
            case TileType::Color:
            case TileType::RandomColor:
                out.What = BotBoard::Kind::Color;
                break;
            case TileType::Blocker:
                out.What = BotBoard::Kind::Blocker;
                break;
            case TileType::Collectible:
                out.What = BotBoard::Kind::Collectible;
                break;
            case TileType::Hole:
                out.What = BotBoard::Kind::Hole;
                break;
            case TileType::Empty:
                out.What = BotBoard::Kind::Empty;
                break;
            }
            out.Color = cell->Tile.ColorTileType;
            out.Blocker = cell->Tile.BlockerType;
            out.Slot = cell->Tile.SlotType;
            out.HasBooster = cell->Booster.has_value();
            out.Booster = cell->Booster.value_or(BoosterType::Horizontal);
            board.Cells.push_back(out);
        }
        board.Width = width;
    }
    board.Goals = std::move(goals);
    return board;
}

BotBoard::Goal Tiles(ColorTileType color, int amount)
{
    return {GoalType::CollectTiles, amount, color};
}

// Every step of the chain goes to a side or corner neighbour of one colour,
// no cell twice, three cells at least.
bool IsLegalChain(const BotBoard& board, const std::vector<int>& chain)
{
    if (chain.size() < 3)
        return false;
    for (std::size_t i = 0; i < chain.size(); ++i)
    {
        const BotBoard::Cell& cell = board.Cells[std::size_t(chain[i])];
        if (cell.What != BotBoard::Kind::Color ||
            cell.Color != board.Cells[std::size_t(chain[0])].Color ||
            std::count(chain.begin(), chain.end(), chain[i]) != 1)
            return false;
        if (i > 0)
        {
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
    std::sort(cells.begin(), cells.end());
    return cells;
}

struct GreedyCase
{
    const char* Name;
    std::vector<std::string> Rows;
    std::vector<BotBoard::Goal> Goals;
    // The cells of the expected chain, in any order.
    std::vector<int> Cells;
};

TEST(BotPolicyTest, GreedyTakesTheChainThatLowersTheGoalsMostThenTheLongest)
{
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
         {{GoalType::CollectSlots, 5, ColorTileType::Color1, SlotType::Ice}},
         {5, 6, 7}},
        {"stone beside a chain",
         {"c0 c0 c0 c2 c3", "c1 c1 c1 c2 c3", "stone stone c3 c2 c0"},
         {{GoalType::CollectBlockers, 5, ColorTileType::Color1, SlotType::Normal,
           BlockerType::Stone}},
         {5, 6, 7}},
        {"a chain only through corners",
         {"c0 c1 c2", "c1 c0 c1", "c2 c1 c0"},
         {Tiles(ColorTileType::Color1, 5)},
         {0, 4, 8}},
    };
    for (const GreedyCase& c : cases)
    {
        const BotBoard board = Board(c.Rows, c.Goals);
        ChainChooser chooser;
        std::mt19937 random(1);
        const std::vector<int> chain = chooser.Choose(board, {}, random);
        EXPECT_TRUE(IsLegalChain(board, chain)) << c.Name;
        EXPECT_EQ(Sorted(chain), c.Cells) << c.Name;
    }
}

TEST(BotPolicyTest, EveryPolicyFindsNothingOnABoardWithoutAChain)
{
    const BotBoard board = Board({"c0 c0 c1 c1", "c2 c3 stone c2", "c1 hole c0 c0"});
    for (const auto kind :
         {BotPolicy::Kind::Greedy, BotPolicy::Kind::Random, BotPolicy::Kind::Mixed})
    {
        ChainChooser chooser;
        std::mt19937 random(4);
        EXPECT_TRUE(chooser.Choose(board, {kind, 0.5}, random).empty()) << BotPolicy::Name(kind);
    }
}

TEST(BotPolicyTest, RandomChainsAreLegalAndVaried)
{
    const BotBoard board = Board({"c0 c0 c0 c1", "c0 c1 c1 c1", "c2 c2 c0 c1", "c2 c3 c3 c3"}, {});
    ChainChooser chooser;
    std::mt19937 random(7);
    std::set<std::vector<int>> seen;
    for (int draw = 0; draw < 200; ++draw)
    {
        const std::vector<int> chain = chooser.Choose(board, {BotPolicy::Kind::Random}, random);
        ASSERT_TRUE(IsLegalChain(board, chain));
        seen.insert(chain);
    }
    // Four groups of three or more, each with many paths.
    EXPECT_GT(seen.size(), 20u);
}

TEST(BotSummaryTest, PercentilesTakeTheNearestRank)
{
    const std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(Percentile(values, 0.1), 1);
    EXPECT_EQ(Percentile(values, 0.5), 5);
    EXPECT_EQ(Percentile(values, 0.9), 9);
    EXPECT_EQ(Percentile({42}, 0.9), 42);
    EXPECT_EQ(Percentile({}, 0.5), 0);
}

TEST(BotSummaryTest, SharesAndSpreadsOfPlays)
{
    std::vector<BotPlay> plays(4);
    plays[0] = {.Won = true, .MovesLeft = 6, .Score = 900, .Stars = 3, .BoostersMade = 2};
    plays[1] = {.Won = true, .MovesLeft = 2, .Score = 500, .Stars = 1};
    plays[2] = {.Won = false, .Score = 100, .BoostersDetonated = 4};
    plays[3] = {.Won = false, .Stuck = true, .Score = 300, .DeadBoards = 1};
    const BotSummary summary = BotSummary::Of(3, BotPolicy::Kind::Random, plays, 2.0);
    EXPECT_DOUBLE_EQ(summary.WinRate, 0.5);
    ASSERT_TRUE(summary.MovesLeftAtWin);
    EXPECT_EQ(summary.MovesLeftAtWin->P10, 2);
    EXPECT_EQ(summary.MovesLeftAtWin->P90, 6);
    EXPECT_EQ(summary.ScoreP50, 300);
    EXPECT_DOUBLE_EQ(summary.Stars[0], 0.5);
    EXPECT_DOUBLE_EQ(summary.Stars[2], 0.25);
    EXPECT_DOUBLE_EQ(summary.BoostersMade, 0.5);
    EXPECT_DOUBLE_EQ(summary.BoostersDetonated, 1.0);
    EXPECT_DOUBLE_EQ(summary.DeadBoards, 0.25);
    EXPECT_EQ(summary.Stuck, 1);
    EXPECT_DOUBLE_EQ(summary.PlaysPerSecond, 2.0);
    EXPECT_FALSE(BotSummary::Of(3, BotPolicy::Kind::Random, {plays[2]}, 1.0).MovesLeftAtWin);
}

// A level with ice, a stone, a pre-placed booster and empty cells to refill,
// so a play goes through falls, blasts and their waits.
LevelData BusyLevel()
{
    const std::string text = R"({"Number": 4, "Width": 6, "Height": 6, "Moves": 12,
        "Star1Score": 300, "Star2Score": 600, "Star3Score": 900,
        "AvailableColors": [0, 1, 2, 3],
        "Goals": [{"Type": "CollectSlots", "SlotType": "Ice", "Amount": 12},
                  {"Type": "CollectBlockers", "BlockerType": "Stone", "Amount": 2}],
        "Grid": ["c0 c1 c2 c3 c0 c1", "c1+h c2 c3 c0 c1 c2", ". . . . . .",
                 "c3/ice c0/ice c1/ice c2/ice c3/ice c0/ice", "c0 stone c2 c3 stone c1",
                 "c1/ice c2/ice c3/ice c0/ice c1/ice c2/ice"]})";
    auto level = LevelReader::Parse(text, "busy");
    EXPECT_TRUE(level.Ok()) << level.Error;
    return *level.Value;
}

void ExpectSamePlay(const BotPlay& a, const BotPlay& b, const std::string& what)
{
    EXPECT_EQ(a.Won, b.Won) << what;
    EXPECT_EQ(a.Stuck, b.Stuck) << what;
    EXPECT_EQ(a.Moves, b.Moves) << what;
    EXPECT_EQ(a.MovesLeft, b.MovesLeft) << what;
    EXPECT_EQ(a.Score, b.Score) << what;
    EXPECT_EQ(a.BoostersMade, b.BoostersMade) << what;
    EXPECT_EQ(a.BoostersDetonated, b.BoostersDetonated) << what;
}

BotBoard FinalBoard(BotPlayer& player)
{
    BotBoard board;
    board.Read(player.Game());
    return board;
}

bool SameCells(const BotBoard& a, const BotBoard& b)
{
    return a.Cells.size() == b.Cells.size() &&
           std::equal(a.Cells.begin(), a.Cells.end(), b.Cells.begin(),
                      [](const BotBoard::Cell& x, const BotBoard::Cell& y)
                      {
                          return x.What == y.What && x.Color == y.Color &&
                                 x.HasBooster == y.HasBooster && x.Slot == y.Slot;
                      });
}

TEST(BotPlayerTest, LongFramesPlayExactlyAsTheGamesOwnFrames)
{
    BotPlayer fast;
    BotPlayer normal({}, Platform::Time::FixedStep);
    ASSERT_TRUE(fast.Booted() && normal.Booted());
    fast.UseLevel(BusyLevel());
    normal.UseLevel(BusyLevel());
    int detonations = 0;
    for (const std::uint32_t seed : {3u, 11u, 29u})
    {
        const std::string what = "seed " + std::to_string(seed);
        const BotPlay quick = fast.Play({BotPolicy::Kind::Mixed, 0.7}, seed);
        const BotPlay slow = normal.Play({BotPolicy::Kind::Mixed, 0.7}, seed);
        ExpectSamePlay(quick, slow, what);
        EXPECT_TRUE(SameCells(FinalBoard(fast), FinalBoard(normal))) << what;
        EXPECT_FALSE(quick.Stuck) << what;
        detonations += quick.BoostersDetonated;
    }
    // The booster on the board is in reach: some play sets it off.
    EXPECT_GT(detonations, 0);
}

TEST(BotPlayerTest, ASeedReplaysItsPlayWhateverWasPlayedBefore)
{
    BotPlayer first;
    BotPlayer other;
    first.UseLevel(BusyLevel());
    other.UseLevel(BusyLevel());
    const BotPlay fresh = first.Play({}, 17);
    const BotBoard freshBoard = FinalBoard(first);
    // A restart after other plays, rather than the first scene load.
    other.Play({BotPolicy::Kind::Random}, 5);
    other.Play({}, 6);
    const BotPlay replayed = other.Play({}, 17);
    ExpectSamePlay(fresh, replayed, "seed 17");
    EXPECT_TRUE(SameCells(freshBoard, FinalBoard(other)));
    const BotPlay different = other.Play({}, 18);
    EXPECT_FALSE(different.Score == fresh.Score && SameCells(freshBoard, FinalBoard(other)));
}

TEST(BotPlayerTest, APlayEndsWithTheVerdictAndItsFigures)
{
    BotPlayer player;
    player.UseLevel(BusyLevel());
    int won = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed)
    {
        const BotPlay play = player.Play({}, seed);
        EXPECT_FALSE(play.Stuck);
        EXPECT_LE(play.Moves, 12);
        EXPECT_EQ(play.MovesLeft, 12 - play.Moves);
        if (!play.Won)
        {
            EXPECT_EQ(play.MovesLeft, 0);
        }
        EXPECT_EQ(play.Stars > 0, play.Won && play.Score >= 300);
        EXPECT_GE(play.BoostersMade, 0);
        won += play.Won;
    }
    EXPECT_GT(won, 0);
}

} // namespace
