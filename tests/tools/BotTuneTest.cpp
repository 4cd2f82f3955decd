/*
 * Checks the search for the fewest moves that let a bot reach a target win rate. Two tests hand
 * TuneMoves a callback with made-up plays, so the right answer can be worked out by hand; the last
 * one runs the simulator on a real level and replays its answer with the same seed. The callback
 * gets the level with the move count under trial, and its plays decide where the search goes next.
 */
#include "app/bot/BotTune.h"

#include "SimFixture.h"
#include "app/bot/BotSummary.h"

#include <gtest/gtest.h>

namespace
{

using namespace Quillaby;
using namespace Quillaby::Sim;
using nlohmann::json;
using Quillaby::SimTest::QuillabySim;

// Ten plays; play i wins from 3 + i moves on, scoring 100 per move it had.
std::vector<BotPlay> StairPlays(const LevelData& level)
{
    std::vector<BotPlay> plays(10);
    for (int i = 0; i < 10; ++i)
    {
        // With 7 moves plays 0 to 4 win, a rate of 0.5. From 3 to 12 moves the wins are Moves - 2,
        // which the expectations below rely on.
        plays[std::size_t(i)].Won = level.Moves >= 3 + i;
        plays[std::size_t(i)].Score = 100 * level.Moves + i;
    }
    return plays;
}

TEST(BotTuneTest, FindsTheFewestMovesThatReachTheTargetAndStarsThere)
{
    // The search has to land on the same answer from above (20) and from below (4). A target of
    // 0.05 still needs one win in ten, so it gives 3 moves just as 0.1 does.
    const struct
    {
        int MovesNow;
        double Target;
        int Moves;
    } cases[] = {{20, 0.5, 7}, {4, 0.5, 7}, {20, 1.0, 12}, {1, 0.1, 3}, {30, 0.05, 3}};
    for (const auto& c : cases)
    {
        LevelData level;
        level.Number = 5;
        level.Moves = c.MovesNow;
        int trials = 0;
        const BotTuning tuning = TuneMoves(level, ChainPolicy::Kind::Greedy, c.Target,
                                           [&](const LevelData& tried)
                                           {
                                               ++trials;
                                               return StairPlays(tried);
                                           });
        EXPECT_EQ(tuning.Moves, c.Moves) << c.MovesNow << " " << c.Target;
        EXPECT_EQ(tuning.MovesNow, c.MovesNow);
        EXPECT_DOUBLE_EQ(tuning.WinRate, double(c.Moves - 2) / 10.0);
        EXPECT_EQ(int(tuning.Tried.size()), trials);
        // A bisection: a handful of trials, not one per number of moves.
        EXPECT_LE(trials, 12) << c.MovesNow << " " << c.Target;
        // The scores of the plays won at those moves: 100 * moves + i for i below the wins.
        const int wins = c.Moves - 2;
        // For 7 moves these are 700 to 704, already in ascending order; lost plays must not count
        // towards the star scores.
        const std::vector<int> scores = [&]
        {
            std::vector<int> won;
            for (int i = 0; i < wins; ++i)
                won.push_back(100 * c.Moves + i);
            return won;
        }();
        EXPECT_EQ(tuning.StarScores,
                  (std::array<int, 3>{Percentile(scores, 0.1), Percentile(scores, 0.5),
                                      Percentile(scores, 0.8)}));
    }
}

TEST(BotTuneTest, ATargetOutOfReachSaysSo)
{
    LevelData level;
    level.Moves = 10;
    // Four default plays stand for a level that is lost at any number of moves.
    const BotTuning tuning = TuneMoves(level, ChainPolicy::Kind::Random, 0.5,
                                       [](const LevelData&) { return std::vector<BotPlay>(4); });
    // Zero moves means that no answer was found, and it becomes null in the JSON.
    EXPECT_EQ(tuning.Moves, 0);
    EXPECT_EQ(tuning.Tried.back().first, MostMoves);
    EXPECT_TRUE(tuning.Json()["moves"].is_null());
    EXPECT_NE(tuning.Text().find("even 200 moves"), std::string::npos);
}

TEST_F(QuillabySim, TunedMovesAreTheFewestThatReachTheTargetOnTheRealLevel)
{
    const std::string path = QUILLABY_SOURCE_DIR "/assets/levels/1.json";
    const json tuned = RunJson(
        {"bot", "--level", path, "--plays", "30", "--seed", "4", "--tune-moves", "0.6", "--json"});
    ASSERT_EQ(tuned["tuning"].size(), 1u);
    const json& level = tuned["tuning"][0];
    const int moves = level["moves"].get<int>();
    EXPECT_GE(level["win_rate"].get<double>(), 0.6);
    // What a run with the tuned moves, and one fewer, wins.
    json record = json::parse(SimTest::ReadAll(path));
    // Returns a copy of the level's entry, since RunJson's result is gone after the statement.
    // Plays and seed match the tuning run, otherwise the rates could not be compared exactly.
    const auto winRate = [&](int withMoves)
    {
        record["Moves"] = withMoves;
        const std::string file = WriteFile("tuned.json", record.dump());
        return RunJson(
            {"bot", "--level", file, "--plays", "30", "--seed", "4", "--json"})["levels"][0];
    };
    const json at = winRate(moves);
    EXPECT_DOUBLE_EQ(at["win_rate"].get<double>(), level["win_rate"].get<double>());
    // Falling short with one move fewer is what proves the tuned number to be the smallest.
    EXPECT_LT(winRate(moves - 1)["win_rate"].get<double>(), 0.6);
    const auto stars = level["star_scores"].get<std::vector<int>>();
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_TRUE(std::is_sorted(stars.begin(), stars.end()));
    EXPECT_GT(stars[0], 0);
}

} // namespace
