/*
 * Plays three runs over one database file and checks that the lives and the countdown carry on
 * through the time between them. Each block ends its store and world on leaving, so the next one
 * knows only what the file holds and a clock set to the closing time plus a gap.
 */
#include "meta/LivesTestWorld.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/util/TimeZoneScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

using Platform::DateTime;
using Platform::SqlitePrefs;
using Platform::TimeSpan;

TEST(LivesPersistence, LivesAndTheCountdownSurviveClosingTheGame)
{
    const TempFolder folder;
    const auto file = folder.Path() / "progress.db";
    DateTime closed;
    {
        SqlitePrefs prefs(file);
        ASSERT_TRUE(prefs.IsPersistent());
        LivesTestWorld world(prefs);
        CheckForFreeLives& checker = world.Open();
        checker.RemoveLife();
        checker.RemoveLife();
        world.Run(100.0);
        ASSERT_EQ(checker.NextLifeIn(), 500);
        closed = world.Clock.UtcNow();
    }
    {
        // Started again 200 s later, the device now in another time zone.
        const Platform::TimeZoneScope zone("XYZ-5");
        SqlitePrefs prefs(file);
        LivesTestWorld world(prefs, closed + TimeSpan::FromSeconds(200));
        CheckForFreeLives& checker = world.Open();
        // Two of five lives were removed, and 500 - 200 leaves 300 s. Running those out gives the
        // fourth life and starts a full 600 s.
        EXPECT_EQ(checker.NumLives(), 3);
        EXPECT_EQ(checker.NextLifeIn(), 300);
        world.Run(300.0);
        EXPECT_EQ(checker.NumLives(), 4);
        EXPECT_EQ(checker.NextLifeIn(), 600);
        closed = world.Clock.UtcNow();
    }
    {
        SqlitePrefs prefs(file);
        LivesTestWorld world(prefs, closed + TimeSpan::FromSeconds(600));
        CheckForFreeLives& checker = world.Open();
        // At the maximum there is no countdown, so NextLifeIn has no value.
        EXPECT_EQ(checker.NumLives(), 5);
        EXPECT_FALSE(checker.NextLifeIn());
    }
}

} // namespace
} // namespace Quillaby
