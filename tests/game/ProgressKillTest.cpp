#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "meta/CheckForFreeLives.h"
#include "meta/LivesTestWorld.h"
#include "platform/prefs/SqlitePrefs.h"
#include "support/GameFixture.h"
#include "support/KillingPrefs.h"
#include "support/LevelSketch.h"
#include "support/TempFolder.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillaby
{
namespace
{

// Runs `play` over the real store file in a child that is killed inside it.
class ProgressKillTest : public testing::Test
{
protected:
    std::filesystem::path File() const { return folder.Path() / "progress.db"; }

    void RunKilled(const std::function<void(KillingPrefs&)>& play, const std::string& moment)
    {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
        {
            Platform::SqlitePrefs store(File());
            KillingPrefs prefs(store);
            play(prefs);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << moment << ": not killed (exit " << WEXITSTATUS(status) << ")";
    }

    // A store holding `stored`, then a run on it killed after the write
    // numbered `writes` of `act` on the lives (or at its end).
    void KillLivesAction(const Platform::PrefsBatch& stored, int writes,
                         const std::function<void(CheckForFreeLives&)>& act)
    {
        {
            Platform::SqlitePrefs prefs(File());
            prefs.Apply(stored);
        }
        RunKilled(
            [&](KillingPrefs& prefs)
            {
                LivesTestWorld world(prefs);
                CheckForFreeLives& checker = world.Open();
                prefs.KillAfter = writes;
                act(checker);
                kill(getpid(), SIGKILL);
            },
            "after write " + std::to_string(writes));
    }

    TempFolder folder;
};

// A win of level 1 with nine moves left: its award lasts several seconds.
// The winning chain alone earns the first star; only the award may earn more.
LevelData AwardLevel()
{
    LevelSketch sketch{TopRowBoard(), 10,
                       R"({"Type": "CollectTiles", "ColorTileType": 0, "Amount": 3})"};
    sketch.EndGameAward = true;
    sketch.Star1 = 1;
    sketch.Star2 = 100000;
    sketch.Star3 = 200000;
    return PlayLevel(sketch);
}

// Plays the winning chain; killAfterWrites (from the chain on) or, when 0,
// killAtFrame frames after the verdict ends the process.
void WinAndGetKilled(KillingPrefs& prefs, int killAfterWrites, int killAtFrame)
{
    HeadlessGame::Options options;
    options.Prefs = &prefs;
    GameFixture game(options);
    game.StartLevel(AwardLevel());
    prefs.KillAfter = killAfterWrites;
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    for (int frame = 0; frame < 120 && !game.Screen().PlayerWon(); ++frame)
        game.StepFrames(1);
    game.StepFrames(killAtFrame);
    // Past the award and the win popup: the kill falls on the last write.
    game.StepFrames(60 * 40);
    kill(getpid(), SIGKILL);
}

TEST_F(ProgressKillTest, AWinKilledAnywhereInItsAwardKeepsItsFrontierStarsAndScoreTogether)
{
    std::random_device entropy;
    const unsigned seed = entropy();
    std::mt19937 random(seed);
    struct Moment
    {
        int Writes;
        int Frame;
    };
    std::vector<Moment> moments{{1, 0}, {2, 0}, {3, 0}, {0, 0}, {0, 1}, {0, 40}, {0, 200}};
    for (int i = 0; i < 4; ++i)
        moments.push_back({0, std::uniform_int_distribution<int>(0, 60 * 8)(random)});
    for (const Moment& moment : moments)
    {
        std::filesystem::remove(File());
        const std::string name = "after write " + std::to_string(moment.Writes) + ", frame " +
                                 std::to_string(moment.Frame) + " (seed " + std::to_string(seed) +
                                 ")";
        RunKilled([&](KillingPrefs& prefs) { WinAndGetKilled(prefs, moment.Writes, moment.Frame); },
                  name);
        const Platform::SqlitePrefs reopened(File());
        EXPECT_EQ(reopened.GetInt(ProgressKeys::NextLevel), 2) << name;
        EXPECT_EQ(reopened.GetInt(ProgressKeys::UnlockedNextLevel), 1) << name;
        EXPECT_GE(reopened.GetInt(ProgressKeys::LevelStars(1)), 1) << name;
        EXPECT_GT(reopened.GetInt(ProgressKeys::LevelScore(1)), 0) << name;
    }
}

TEST_F(ProgressKillTest, ARefillKilledAfterAnyOfItsWritesIsPaidAndFilledOrNeither)
{
    for (int writes = 1; writes <= 2; ++writes)
    {
        KillLivesAction(Platform::PrefsBatch()
                            .SetInt(ProgressKeys::NumLives, 1)
                            .SetInt(ProgressKeys::NumCoins, 1000),
                        writes, [](CheckForFreeLives& checker) { checker.RefillLives(); });
        const Platform::SqlitePrefs reopened(File());
        const int lives = reopened.GetInt(ProgressKeys::NumLives);
        const int coins = reopened.GetInt(ProgressKeys::NumCoins);
        EXPECT_TRUE((lives == 1 && coins == 1000) || (lives == 5 && coins == 1000 - 150))
            << "after write " << writes << ": lives " << lives << ", coins " << coins;
    }
}

TEST_F(ProgressKillTest, ALifeLostKilledAfterAnyOfItsWritesKeepsTheMomentTheNextOneIsDue)
{
    const Platform::DateTime yesterday =
        LivesTestWorld::Start() - Platform::TimeSpan::FromSeconds(86400);
    for (int writes = 1; writes <= 2; ++writes)
    {
        // Full lives, and the due moment of the last countdown, long past.
        KillLivesAction(
            Platform::PrefsBatch()
                .SetInt(ProgressKeys::NumLives, 5)
                .SetString(ProgressKeys::NextLifeTime, yesterday.ToLocalTime().ToBinaryText()),
            writes, [](CheckForFreeLives& checker) { checker.RemoveLife(); });
        const Platform::SqlitePrefs reopened(File());
        const auto due =
            Platform::DateTime::FromBinaryText(reopened.GetString(ProgressKeys::NextLifeTime));
        ASSERT_TRUE(due);
        const bool lost = reopened.GetInt(ProgressKeys::NumLives) == 4;
        // A stale moment would give the life straight back at the next start.
        EXPECT_EQ(lost, due->ToUniversalTime() > LivesTestWorld::Start())
            << "after write " << writes;
    }
}

} // namespace
} // namespace Quillaby
