/*
 * Runs bots over real levels in the background and compares the outcome with the command-line
 * tool's JSON for the same level, seed and policy. The caller starts a run, polls whether it is
 * busy and how many plays are done, and reads the figures and the suggestion once it has ended.
 * Other tests start a second run over the first, cancel, and check the statistics on a handful of
 * plays made by hand.
 */
#include "app/bot/BotBackgroundRun.h"

#include "LevelFile.h"
#include "tools/SimFixture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace Quillaby::Sim
{
namespace
{

using nlohmann::json;
using namespace std::chrono_literals;

LevelData RealLevel(int number)
{
    // A level that can't be read fails the test without stopping it: the caller gets a default
    // LevelData, and the reader's message is in the failure.
    std::string error;
    auto level =
        ReadLevel(fmt::format(QUILLABY_SOURCE_DIR "/assets/levels/{}.json", number), error);
    EXPECT_TRUE(level) << error;
    return level.value_or(LevelData{});
}

// Waits as a frame loop would, a frame at a time, noting the progress seen.
std::vector<int> WaitUntilDone(const BotBackgroundRun& run)
{
    std::vector<int> seen;
    // The limit turns a run that hangs into a failed expectation instead of a test that never
    // returns.
    const auto giveUp = std::chrono::steady_clock::now() + 120s;
    while (run.Busy() && std::chrono::steady_clock::now() < giveUp)
    {
        seen.push_back(run.PlaysDone());
        std::this_thread::sleep_for(16ms);
    }
    EXPECT_FALSE(run.Busy()) << "the run never ended";
    return seen;
}

json WithoutSpeed(json figures)
{
    // Speed depends on the machine and the moment, so it can't be compared between two runs.
    // Erasing a key that isn't there does nothing, so either side may be passed through.
    figures.erase("plays_per_second");
    return figures;
}

class BotBackgroundRunTest : public SimTest::QuillabySim
{
};

TEST_F(BotBackgroundRunTest, GivesTheFiguresAndTuningOfQuillabySimForTheLevelAndSeed)
{
    const std::string path = QUILLABY_SOURCE_DIR "/assets/levels/3.json";
    const json table = RunJson({"bot", "--level", path, "--plays", "40", "--seed", "9", "--json",
                                "--policy", "mixed", "--jobs", "1"});
    // The same plays as above, with only the tuning added; 0.7 is also the last value given to
    // Start below. The run's figures are compared with the untuned table, so asking for a
    // suggestion must not change them.
    const json tuned = RunJson({"bot", "--level", path, "--plays", "40", "--seed", "9", "--json",
                                "--policy", "mixed", "--tune-moves", "0.7", "--jobs", "1"});
    ChainPolicy mixed;
    mixed.Strategy = ChainPolicy::Kind::Mixed;
    BotBackgroundRun run(2);
    run.Start({RealLevel(3), mixed, 40, 9, 0.7});
    const std::vector<int> seen = WaitUntilDone(run);

    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "progress never goes back";
    EXPECT_EQ(run.PlaysDone(), 40);
    const auto figures = run.Figures();
    ASSERT_TRUE(figures);
    EXPECT_EQ(WithoutSpeed(figures->Summary.Json()), WithoutSpeed(table["levels"][0]));
    const auto suggestion = run.Suggestion();
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->Json(), tuned["tuning"][0]);
}

TEST_F(BotBackgroundRunTest, StartReturnsAtOnceAndProgressAdvancesWhileTheCallerGoesOn)
{
    BotBackgroundRun run(1);
    run.Start({RealLevel(10), {}, 400, 1, 0.5});
    EXPECT_TRUE(run.Busy());
    EXPECT_LT(run.PlaysDone(), 400) << "Start played the run in line";
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    // Three plays of 400 are enough to show progress, and leave the run far from its end for the
    // check that no figures are out yet.
    while (run.PlaysDone() < 3 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(5ms);
    EXPECT_GE(run.PlaysDone(), 3);
    EXPECT_FALSE(run.Figures()) << "figures before the plays are done";
}

TEST_F(BotBackgroundRunTest, ANewStartCancelsTheRunUnderWayAndItsFiguresNeverShow)
{
    BotBackgroundRun run(2);
    LevelData long10 = RealLevel(10);
    run.Start({long10, {}, 5000, 1, 0.5});
    // Two plays must be done first, so that the second Start meets a run that is really playing
    // and not one still waiting to begin.
    while (run.PlaysDone() < 2)
        std::this_thread::sleep_for(2ms);
    LevelData level3 = RealLevel(3);
    run.Start({level3, {}, 20, 5, 0.5});
    WaitUntilDone(run);
    const auto figures = run.Figures();
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->Summary.Level, 3);
    EXPECT_EQ(figures->Summary.Plays, 20);
    // The same as a run that never met another.
    BotBackgroundRun fresh(1);
    fresh.Start({level3, {}, 20, 5, 0.5});
    WaitUntilDone(fresh);
    EXPECT_EQ(fresh.Figures()->Summary.Json(), figures->Summary.Json());

    // Cancelling after the end counts too: the finished run's figures and suggestion are dropped.
    run.Cancel();
    EXPECT_FALSE(run.Busy());
    EXPECT_FALSE(run.Figures());
    EXPECT_FALSE(run.Suggestion());
}

TEST(BotRunFiguresTest, CountsMovesLeftOfTheWinsAndScoresByTheStarBandTheyReach)
{
    LevelData level;
    level.Number = 4;
    level.Star1Score = 100;
    level.Star2Score = 200;
    level.Star3Score = 300;
    const auto play = [](bool won, int movesLeft, int score)
    {
        BotPlay out;
        out.Won = won;
        out.MovesLeft = movesLeft;
        out.Score = score;
        return out;
    };
    // A score equal to a star score reaches that star.
    const std::vector<BotPlay> plays = {play(false, 0, 0),   play(false, 0, 99), play(true, 3, 100),
                                        play(true, 3, 199),  play(true, 0, 200), play(true, 7, 300),
                                        play(false, 2, 950), play(true, 3, 2000)};
    const BotRunFigures figures = BotRunFigures::Of(level, ChainPolicy::Kind::Greedy, plays);
    // Scores 0 and 99 fall below the first star, 100 and 199 reach one, 200 reaches two, and 300,
    // 950 and 2000 reach three. The 950 belongs to a lost play: bands count losses as well.
    EXPECT_EQ(figures.ScoreBands, (std::array<int, 4>{2, 2, 1, 3}));
    // Pairs of moves left and number of wins, in rising order and without entries for counts that
    // no win had. The lost play with 2 moves left is not in it.
    EXPECT_EQ(figures.MovesLeftAtWin, (std::vector<std::pair<int, int>>{{0, 1}, {3, 3}, {7, 1}}));
    EXPECT_DOUBLE_EQ(figures.Summary.WinRate, 5.0 / 8.0);
    // Five wins in eight is 0.625; the range has to lie around it and strictly between 0 and 1,
    // without its exact ends being fixed here.
    const auto [low, high] = figures.WinRateRange;
    EXPECT_LT(low, 5.0 / 8.0);
    EXPECT_GT(high, 5.0 / 8.0);
    EXPECT_GT(low, 0.0);
    EXPECT_LT(high, 1.0);
}

} // namespace
} // namespace Quillaby::Sim
