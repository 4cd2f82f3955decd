/*
 * Tests the bot inside the test process, with no command line between: the summary of a list of
 * plays, and the player that makes them. The summary tests feed hand-made plays whose results can
 * be worked out on paper. The player tests give a BotPlayer a level, sometimes a stock of
 * powerups, and then play by policy and seed. Several of them play the same seed under two
 * conditions and compare the figures and the final board, which has to be read before that player
 * plays again.
 */
#include "BotRun.h"
#include "LevelFile.h"
#include "app/bot/BotPlayer.h"
#include "app/bot/BotSummary.h"
#include "core/GameState.h"
#include "core/LevelReader.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "platform/prefs/IPrefs.h"
#include "platform/time/Time.h"
#include "systems/BoardViewReader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{

using namespace Quillaby;
using namespace Quillaby::Sim;

TEST(BotSummaryTest, PercentilesTakeTheNearestRank)
{
    const std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The rank is the share of the count rounded up: 0.9 of 10 is the ninth value, and 0.5 gives
    // the fifth rather than 5.5. An empty list gives 0.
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
    const BotSummary summary = BotSummary::Of(3, ChainPolicy::Kind::Random, plays, 2.0);
    EXPECT_DOUBLE_EQ(summary.WinRate, 0.5);
    ASSERT_TRUE(summary.MovesLeftAtWin);
    // Only the wins count, with 2 and 6 moves left: a tenth of two rounds up to the first, nine
    // tenths to the second.
    EXPECT_EQ(summary.MovesLeftAtWin->P10, 2);
    EXPECT_EQ(summary.MovesLeftAtWin->P90, 6);
    // Sorted scores are 100, 300, 500, 900, and half of four is rank 2.
    EXPECT_EQ(summary.ScoreP50, 300);
    // Stars[n] is the share of plays with at least n + 1 stars: two of four have one, one of four
    // has three.
    EXPECT_DOUBLE_EQ(summary.Stars[0], 0.5);
    EXPECT_DOUBLE_EQ(summary.Stars[2], 0.25);
    EXPECT_DOUBLE_EQ(summary.BoostersMade, 0.5);
    EXPECT_DOUBLE_EQ(summary.BoostersDetonated, 1.0);
    EXPECT_DOUBLE_EQ(summary.DeadBoards, 0.25);
    EXPECT_EQ(summary.Stuck, 1);
    EXPECT_DOUBLE_EQ(summary.PlaysPerSecond, 2.0);
    // With no win there is no spread, rather than one of zeros.
    EXPECT_FALSE(BotSummary::Of(3, ChainPolicy::Kind::Random, {plays[2]}, 1.0).MovesLeftAtWin);
}

// A level with ice, a stone, a pre-placed booster and empty cells to refill,
// so a play goes through falls, blasts and their waits.
LevelData BusyLevel()
{
    // The goals ask for all twelve ice cells and both stones. Tests below rely on the 12 moves and
    // on the first star at 300.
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

// Shows how the player's latest play ended; another Play replaces it, so a board needed later must
// be kept.
BoardView FinalBoard(BotPlayer& player)
{
    BoardView board;
    ReadBoardView(player.Game().World(), board);
    return board;
}

bool SameCells(const BoardView& a, const BoardView& b)
{
    // The sizes are compared first because std::equal reads as many cells from b as a has. A
    // booster counts only as present or absent.
    return a.Cells.size() == b.Cells.size() &&
           std::equal(a.Cells.begin(), a.Cells.end(), b.Cells.begin(),
                      [](const BoardView::Cell& x, const BoardView::Cell& y)
                      {
                          return x.What == y.What && x.Color == y.Color &&
                                 x.HasBooster == y.HasBooster && x.Slot == y.Slot;
                      });
}

TEST(BotPlayerTest, LongFramesPlayExactlyAsTheGamesOwnFrames)
{
    BotPlayer fast;
    // Stepping at the game's own frame time makes this player the reference for the longer frames
    // of the default one.
    BotPlayer normal({}, Platform::Time::FixedStep);
    ASSERT_TRUE(fast.Booted() && normal.Booted());
    fast.UseLevel(BusyLevel());
    normal.UseLevel(BusyLevel());
    int detonations = 0;
    for (const std::uint32_t seed : {3u, 11u, 29u})
    {
        const std::string what = "seed " + std::to_string(seed);
        const BotPlay quick = fast.Play({ChainPolicy::Kind::Mixed, 0.7}, seed);
        const BotPlay slow = normal.Play({ChainPolicy::Kind::Mixed, 0.7}, seed);
        ExpectSamePlay(quick, slow, what);
        EXPECT_TRUE(SameCells(FinalBoard(fast), FinalBoard(normal))) << what;
        EXPECT_FALSE(quick.Stuck) << what;
        // Summed over the seeds, since no single play has to set the booster off.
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
    const BoardView freshBoard = FinalBoard(first);
    // A restart after other plays, rather than the first scene load.
    other.Play({ChainPolicy::Kind::Random}, 5);
    other.Play({}, 6);
    const BotPlay replayed = other.Play({}, 17);
    ExpectSamePlay(fresh, replayed, "seed 17");
    EXPECT_TRUE(SameCells(freshBoard, FinalBoard(other)));
    const BotPlay different = other.Play({}, 18);
    // Another seed may by chance give the same score or the same board, so only both together
    // count as the same play.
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
            // A play that neither won nor got stuck must have used all 12 moves.
            EXPECT_EQ(play.MovesLeft, 0);
        }
        // Stars need a win as well as the 300 points of the first star.
        EXPECT_EQ(play.Stars > 0, play.Won && play.Score >= 300);
        EXPECT_GE(play.BoostersMade, 0);
        won += play.Won;
    }
    EXPECT_GT(won, 0);
}

// Won on the first move with nine to spare; with the award, those nine
// become boosters that detonate and score before the play ends.
LevelData QuickWin(bool award)
{
    // The literal is split so that true or false can go in as the award. The third star at 1000000
    // is out of reach, which pins the awarded result to two stars.
    const std::string text = R"({"Number": 5, "Width": 5, "Height": 5, "Moves": 10,
        "Star1Score": 60, "Star2Score": 100, "Star3Score": 1000000,
        "AvailableColors": [0, 1, 2, 3], "EndGameAward": )" +
                             std::string(award ? "true" : "false") + R"(,
        "Goals": [{"Type": "CollectTiles", "ColorTileType": "Color1", "Amount": 3}],
        "Grid": ["c0 c0 c0 c1 c2", "c1 c2 c3 c1 c2", "c2 c3 c1 c2 c3", "c3 c1 c2 c3 c1",
                 "c1 c2 c3 c1 c2"]})";
    auto level = LevelReader::Parse(text, "quick");
    EXPECT_TRUE(level.Ok()) << level.Error;
    return *level.Value;
}

TEST(BotPlayerTest, AWinWithMovesLeftPlaysTheAwardAndItsScoreCounts)
{
    BotPlayer plain;
    BotPlayer awarded;
    plain.UseLevel(QuickWin(false));
    awarded.UseLevel(QuickWin(true));
    std::vector<BotPlay> plays;
    for (const std::uint32_t seed : {1u, 2u, 3u})
    {
        // Both players get the same seed, so they share the winning first move and differ only by
        // the award.
        const BotPlay without = plain.Play({}, seed);
        const BotPlay with = awarded.Play({}, seed);
        ASSERT_TRUE(without.Won && with.Won) << seed;
        EXPECT_FALSE(with.Stuck) << seed;
        EXPECT_EQ(with.Moves, 1) << seed;
        EXPECT_EQ(with.MovesLeft, 9) << "moves left count at the win, before the award";
        EXPECT_EQ(with.BoostersMade, without.BoostersMade) << "awarded boosters are not made";
        // The nine awarded boosters must bring more than 180 points together, over 20 each on
        // average.
        EXPECT_GT(with.Score, without.Score + 9 * 20) << seed;
        EXPECT_EQ(with.Score, awarded.Game().Screen().GetGameState()->Score);
        EXPECT_EQ(FinalBoard(awarded).BoosterCount(), 0) << "every awarded booster went off";
        EXPECT_EQ(with.Stars, 2) << "from the score with the award";
        plays.push_back(with);
    }
    // The award's waits shortened by long frames change nothing either.
    BotPlayer normal({}, Platform::Time::FixedStep);
    normal.UseLevel(QuickWin(true));
    ExpectSamePlay(awarded.Play({}, 3), normal.Play({}, 3), "award at 60 Hz");
    EXPECT_TRUE(SameCells(FinalBoard(awarded), FinalBoard(normal)));
    const BotSummary summary = BotSummary::Of(5, ChainPolicy::Kind::Greedy, plays, 1.0);
    std::vector<int> scores;
    for (const BotPlay& play : plays)
        scores.push_back(play.Score);
    std::sort(scores.begin(), scores.end());
    // Half of three rounds up to rank 2, which is index 1 of the sorted scores.
    EXPECT_EQ(summary.ScoreP50, scores[1]);
}

// The busy level with every powerup on offer: the ice and the stones are
// where a crusher, a bomb or a colour bomb beats a short chain.
LevelData PowerupLevel()
{
    LevelData level = BusyLevel();
    // These flags only allow the powerups; without GivePowerups a player still has none to use.
    level.IsCrusherAvailable = true;
    level.IsBombAvailable = true;
    level.IsSwapAvailable = true;
    level.IsColorBombAvailable = true;
    return level;
}

TEST(BotPlayerTest, GivenPowerupsTheGreedyBotPlaysThemAndASeedReplaysThem)
{
    BotPlayer first;
    BotPlayer second;
    first.UseLevel(PowerupLevel());
    second.UseLevel(PowerupLevel());
    first.GivePowerups(2);
    second.GivePowerups(2);
    // A play in between may use up stock, so the matches below also show that each play starts
    // with two of each again.
    second.Play({}, 40);
    int used = 0;
    for (const std::uint32_t seed : {7u, 8u, 9u})
    {
        const std::string what = "seed " + std::to_string(seed);
        const BotPlay play = first.Play({}, seed);
        const BotPlay replayed = second.Play({}, seed);
        ExpectSamePlay(play, replayed, what);
        EXPECT_EQ(play.PowerupsUsed, replayed.PowerupsUsed) << what;
        EXPECT_TRUE(SameCells(FinalBoard(first), FinalBoard(second))) << what;
        EXPECT_FALSE(play.Stuck) << what;
        EXPECT_LE(play.PowerupsUsed, 6) << "two each of the three it plays";
        // Three kinds of two make 6: after 4 uses, 2 must be left in the stored counts.
        int left = 0;
        for (const PowerupType type :
             {PowerupType::Crusher, PowerupType::Bomb, PowerupType::ColorBomb})
            left += first.Game().Prefs().GetInt(ProgressKeys::NumBoosters(int(type)));
        EXPECT_EQ(left, 6 - play.PowerupsUsed) << "each use took one from the store";
        EXPECT_EQ(first.Game().Prefs().GetInt(ProgressKeys::NumBoosters(int(PowerupType::Swap))), 2)
            << "the swap is never played";
        used += play.PowerupsUsed;
    }
    EXPECT_GT(used, 0);
    // Without powerups the same seed plays chains only.
    BotPlayer plain;
    plain.UseLevel(PowerupLevel());
    EXPECT_EQ(plain.Play({}, 7).PowerupsUsed, 0);
}

LevelData ShippedLevel(int number)
{
    std::string error;
    const auto level = ReadLevel(std::string(QUILLABY_SOURCE_DIR) + "/assets/levels/" +
                                     std::to_string(number) + ".json",
                                 error);
    EXPECT_TRUE(level) << error;
    // On a read error the failed check is recorded and the test goes on with an empty level.
    return level.value_or(LevelData{});
}

// Play 98 of level 27 (seed 1, three of each powerup) sticks with a booster
// of its chain still queued; the scene load after it must not pass that turn
// on, or no powerup of play 99 could start.
TEST(BotPlayerTest, WithPowerupsAPlayAfterAStuckOneIsThePlayAlone)
{
    // The first player goes straight to play 99 and sets the standard; the second takes play 98
    // before it.
    BotPlayer alone;
    BotPlayer after;
    for (BotPlayer* player : {&alone, &after})
    {
        player->UseLevel(ShippedLevel(27));
        player->GivePowerups(3);
    }
    after.Play({}, PlaySeed(1, 27, 98));
    // PlaySeed takes the run's seed, the level's number and the play's number, so both players get
    // the seed that play 99 has in a full run.
    const std::uint32_t seed = PlaySeed(1, 27, 99);
    const BotPlay fresh = alone.Play({}, seed);
    const BotPlay replayed = after.Play({}, seed);
    ExpectSamePlay(fresh, replayed, "play 99");
    EXPECT_EQ(fresh.PowerupsUsed, replayed.PowerupsUsed);
    EXPECT_FALSE(replayed.Stuck);
    EXPECT_GT(replayed.PowerupsUsed, 1);
}

// Level 30 opens with a star booster that the powerups take with its tile:
// it never goes off, and no play made fewer boosters than none.
TEST(BotPlayerTest, ABoosterAPowerupTakesIsNotAnUnmadeOne)
{
    BotPlayer player;
    player.UseLevel(ShippedLevel(30));
    player.GivePowerups(3);
    for (int number = 0; number < 3; ++number)
    {
        const BotPlay play = player.Play({}, PlaySeed(1, 30, number));
        EXPECT_GT(play.PowerupsUsed, 0) << number;
        EXPECT_GE(play.BoostersMade, 0) << number;
        // Powerups do not count as moves, so a play may end with none made; its booster count must
        // then be exactly 0.
        if (play.Moves == 0)
        {
            EXPECT_EQ(play.BoostersMade, 0) << "no chain, no booster made; play " << number;
        }
    }
}

TEST(BotSummaryTest, TheStrongPolicysFiguresGiveItsBestFivePercent)
{
    // Forty plays: every fourth won with as many moves left as its number / 4.
    std::vector<BotPlay> plays(40);
    // Number 36 wins with 9 moves left and 360 points, number 32 with 8 and 320. Lost plays carry
    // figures too: number 39 has 390 points, so ranking by score alone would pick a loss.
    for (int i = 0; i < 40; ++i)
        plays[std::size_t(i)] = {.Won = i % 4 == 0, .MovesLeft = i / 4, .Score = 10 * i};
    const BotSummary strong = BotSummary::Of(2, ChainPolicy::Kind::Strong, plays, 1.0);
    ASSERT_TRUE(strong.BestFivePercent);
    // The best two: the wins with 9 and 8 moves left.
    EXPECT_DOUBLE_EQ(strong.BestFivePercent->WinRate, 1.0);
    // Five percent of 40 is two plays, and the nearest-rank median of two is the lower one, so 8
    // and 320.
    EXPECT_EQ(strong.BestFivePercent->MovesLeftP50, 8);
    EXPECT_EQ(strong.BestFivePercent->ScoreP50, 320);
    EXPECT_EQ(strong.Json()["best_5_percent"]["moves_left_p50"], 8);
    EXPECT_NE(strong.Text().find("best 5 %: won 100.0 %"), std::string::npos);
    // Only the strong policy's figures have them: greedy and random print as before.
    const BotSummary greedy = BotSummary::Of(2, ChainPolicy::Kind::Greedy, plays, 1.0);
    EXPECT_FALSE(greedy.BestFivePercent);
    EXPECT_FALSE(greedy.Json().contains("best_5_percent"));
}

TEST(BotPlayerTest, TheStrongPolicyLooksAheadYetASeedReplaysItsPlay)
{
    BotPlayer player;
    ASSERT_TRUE(player.Booted()) << player.BootError();
    player.UseLevel(BusyLevel());
    ChainPolicy strong;
    strong.Strategy = ChainPolicy::Kind::Strong;
    const BotPlay first = player.Play(strong, 21);
    const BoardView firstBoard = FinalBoard(player);
    // A play by another policy in between would show any state left over from the first.
    player.Play({}, 5);
    const BotPlay again = player.Play(strong, 21);
    ExpectSamePlay(first, again, "strong, seed 21");
    EXPECT_TRUE(SameCells(firstBoard, FinalBoard(player)));
    EXPECT_EQ(first.ChainHeat, again.ChainHeat);
    EXPECT_EQ(first.BlastHeat, again.BlastHeat);
    EXPECT_GT(first.Moves, 0);
    // The heat of the play is its own chains' cells, not its roll-outs'.
    int chainCells = 0;
    for (const int count : first.ChainHeat)
        chainCells += count;
    // A chain has at least three cells. Look-ahead chains counted by mistake could push the sum
    // over the upper limit.
    EXPECT_GE(chainCells, 3 * first.Moves);
    EXPECT_LE(chainCells, 81 * first.Moves);
}

} // namespace
