/*
 * Tests how lives return over time: one life per 600 s up to 5, with the moment the next one is
 * due kept in the preferences. Time comes from the world's clock: Advance() moves it without
 * running frames, as if the game were closed or suspended, while Run() plays the time through.
 * Opening the world creates a checker that catches up from the stored values, so a test writes
 * lives, coins and due moment before Open(). Results are read from the checker, from the
 * preferences and from the events collected by Told.
 */
#include "meta/LivesTestWorld.h"
#include "platform/prefs/InMemoryPrefs.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::TimeSpan;

// Rounds to the nearest tick, so fractions such as 0.4 s don't lose a tick to truncation.
TimeSpan Seconds(double seconds)
{
    return TimeSpan(std::llround(seconds * double(TimeSpan::TicksPerSecond)));
}

// What a lives widget subscribed to the checker has been told.
struct Told
{
    // Subscribing reports the current state at once, so a new Told already holds one event. Both
    // callbacks capture this, so the object must stay where it was built while subscribed.
    explicit Told(CheckForFreeLives& checker)
        : subscription(checker.Subscribe(
              {[this](TimeSpan remaining, int lives) {
                   events.push_back(std::to_string(lives) + " " +
                                    std::to_string(remaining.WholeSeconds()));
               },
               [this](int lives) { events.push_back(std::to_string(lives) + " Full"); }}))
    {
    }

    // Must be declared before subscription: the first callback arrives while subscription is being
    // initialised and already writes here.
    std::vector<std::string> events;
    Subscription subscription;
};

class CheckForFreeLivesTest : public testing::Test
{
protected:
    Platform::InMemoryPrefs prefs;
    LivesTestWorld world{prefs};
};

TEST_F(CheckForFreeLivesTest, AFirstStartFillsTheLivesAndRunsNoCountdown)
{
    CheckForFreeLives& checker = world.Open();
    Told told(checker);
    EXPECT_EQ(prefs.GetInt(ProgressKeys::NumLives), 5);
    EXPECT_FALSE(checker.NextLifeIn());
    EXPECT_EQ(checker.CountdownText(), "Full");
    EXPECT_EQ(told.events, std::vector<std::string>{"5 Full"});
    EXPECT_FALSE(prefs.HasKey(ProgressKeys::NextLifeTime));
}

TEST(CheckForFreeLives, CatchesUpOnTheTimeTheGameWasClosed)
{
    struct Case
    {
        const char* name;
        int lives;
        // Seconds from closing to the stored due moment; no value: nothing stored.
        std::optional<double> dueIn;
        double closedFor;
        int livesAfter;
        std::optional<int> countdown;
        const char* storedText = nullptr;
    };
    // Times count from closing. In "700 s later" lives fall due at 100 and 700, so 2 becomes 4 and
    // a full 600 s remain. In "a life and a half later" they fall due at 100 and 700, the next at
    // 1300, which leaves 300 at 1000. A wait longer than 600 s, from a stored hour or a clock set
    // back, is cut to 600. A missing or unreadable moment starts a new countdown without giving a
    // life.
    const std::vector<Case> table{
        {"2,000 s later", 2, 100, 2000, 5, std::nullopt},
        {"700 s later", 2, 100, 700, 4, 600},
        {"50 s later", 2, 100, 50, 2, 50},
        {"at the due moment", 2, 100, 100, 3, 600},
        {"a life and a half later", 1, 100, 1000, 3, 300},
        {"due in under a second", 2, 0.4, 0, 2, 0},
        {"an hour left", 2, 3600, 0, 2, 600},
        {"the clock set back a day", 2, 100, -86400, 2, 600},
        {"full lives and an old due moment", 5, 100, 5000, 5, std::nullopt},
        {"years later", 0, 100, 3e8, 5, std::nullopt},
        {"no due moment", 2, std::nullopt, 0, 2, 600},
        {"an unreadable due moment", 2, 0, 0, 2, 600, "12:30 tomorrow"},
        {"a due moment of no known kind", 2, 0, 0, 2, 600, "-1"},
    };
    for (const Case& c : table)
    {
        SCOPED_TRACE(c.name);
        Platform::InMemoryPrefs prefs;
        LivesTestWorld world(prefs);
        prefs.SetInt(ProgressKeys::NumLives, c.lives);
        if (c.storedText)
            prefs.SetString(ProgressKeys::NextLifeTime, c.storedText);
        else if (c.dueIn)
            world.StoreDueIn(Seconds(*c.dueIn));
        // The due moment is stored relative to the clock, so it has to be written before the clock
        // moves; the checker opens last and sees both.
        world.Clock.Advance(Seconds(c.closedFor));

        CheckForFreeLives& checker = world.Open();
        EXPECT_EQ(prefs.GetInt(ProgressKeys::NumLives), c.livesAfter);
        EXPECT_EQ(checker.NextLifeIn(), c.countdown);
        if (c.countdown)
        {
            // Opening also writes the due moment back in line with the countdown. The case stored
            // as 0.4 s is expected to read 0 here.
            ASSERT_TRUE(world.StoredDueIn());
            EXPECT_DOUBLE_EQ(*world.StoredDueIn(), *c.countdown) << "the due moment is stored";
        }
    }
}

TEST_F(CheckForFreeLivesTest, ADueMomentUnderASecondAwayGivesTheLifeAtTheFirstFrame)
{
    prefs.SetInt(ProgressKeys::NumLives, 2);
    world.StoreDueIn(Seconds(0.4));
    CheckForFreeLives& checker = world.Open();
    // Less than a second shows as zero, yet the life isn't given on opening. The next frame gives
    // it and starts a new 600 s.
    EXPECT_EQ(checker.CountdownText(), "00:00");
    world.Frame();
    EXPECT_EQ(checker.NumLives(), 3);
    EXPECT_EQ(checker.NextLifeIn(), 600);
}

TEST_F(CheckForFreeLivesTest, ALostLifeComesBackAfterAOneSecondCountdown)
{
    CheckForFreeLives& checker = world.Open();
    Told told(checker);
    // Drops the "5 Full" that came with subscribing, so the counts below start at the lost life.
    told.events.clear();

    checker.RemoveLife();
    EXPECT_EQ(checker.CountdownText(), "10:00");
    EXPECT_DOUBLE_EQ(*world.StoredDueIn(), 600.0);
    // Half a second changes nothing in the text; the second half completes a whole second and
    // moves it to 09:59.
    world.Run(0.5);
    EXPECT_EQ(checker.CountdownText(), "10:00");
    world.Run(0.5);
    EXPECT_EQ(checker.CountdownText(), "09:59");
    world.Run(2.0);
    EXPECT_EQ(told.events, (std::vector<std::string>{"4 600", "4 599", "4 598", "4 597"}));

    // Together with the 3 s already run this makes 600.
    world.Run(597.0);
    EXPECT_EQ(checker.NumLives(), 5);
    EXPECT_FALSE(checker.NextLifeIn());
    EXPECT_EQ(checker.CountdownText(), "Full");
    EXPECT_EQ(told.events.back(), "5 Full");
    // The updates go from 600 down to 1, which is 600 of them, and "5 Full" replaces the one for
    // 0: 601 in all.
    EXPECT_EQ(told.events.size(), 601u) << "one update a second, then the finish";
}

TEST_F(CheckForFreeLivesTest, ACountdownKeepsTheClocksTimeWhateverTheFrames)
{
    prefs.SetInt(ProgressKeys::NumLives, 2);
    CheckForFreeLives& checker = world.Open();
    ASSERT_EQ(checker.NextLifeIn(), 600);

    // An idle window steps game time a frame at a time while real time runs on.
    world.Clock.Advance(Seconds(5.0));
    world.Frame();
    EXPECT_EQ(checker.NextLifeIn(), 595);

    // Suspended with the game open: two lives fell due, the third is on its way.
    world.Clock.Advance(Seconds(1300.0));
    // With 595 s left, lives fall due after 595 and 1195 s, taking 2 to 4. The next is due after
    // 1795 s, so 495 remain after 1300.
    world.Frame();
    EXPECT_EQ(checker.NumLives(), 4);
    EXPECT_EQ(checker.NextLifeIn(), 495);

    // The device clock set back a day while the game runs.
    world.Clock.Advance(Seconds(-86400.0));
    // The due moment is now more than a day ahead. The countdown is cut to 600 and the stored
    // moment moves with it, or the next opening would start from the distant one.
    world.Frame();
    EXPECT_EQ(checker.NextLifeIn(), 600);
    EXPECT_NEAR(*world.StoredDueIn(), 600.0, 0.02);
}

TEST_F(CheckForFreeLivesTest, LosingALifeDuringACountdownLetsItRunOn)
{
    CheckForFreeLives& checker = world.Open();
    checker.RemoveLife();
    world.Run(100.0);
    Told told(checker);
    checker.RemoveLife();
    // The first event comes from subscribing 100 s into the countdown. The second shows that
    // another lost life lowers the count but keeps the 500 s left.
    EXPECT_EQ(told.events, (std::vector<std::string>{"4 500", "3 500"}));
    world.Run(500.0);
    EXPECT_EQ(checker.NumLives(), 4);
    EXPECT_EQ(checker.NextLifeIn(), 600) << "a fresh countdown for the next life";
    // Goes from 4 lives to 5, so the fresh countdown ends at once, without waiting for a frame.
    checker.AddLife();
    EXPECT_EQ(checker.CountdownText(), "Full");
    EXPECT_EQ(told.events.back(), "5 Full");
}

TEST_F(CheckForFreeLivesTest, AnotherSceneCatchesUpFromTheStoredDueMoment)
{
    world.Open().RemoveLife();
    world.Run(100.0);
    world.Close();
    world.Clock.Advance(Seconds(30.0));
    CheckForFreeLives& next = world.Open();
    EXPECT_EQ(next.NumLives(), 4);
    // 600 less the 100 s played and the 30 s spent closed. The second checker knows this only from
    // the stored due moment.
    EXPECT_EQ(next.NextLifeIn(), 470);
}

TEST_F(CheckForFreeLivesTest, ASubscriptionOutlivingItsCheckerIsHarmless)
{
    Told told(world.Open());
    world.Close();
    // The checker is gone by now, so ending the subscription must not reach back into it. No
    // further event may arrive either.
    told.subscription.Reset();
    EXPECT_EQ(told.events, std::vector<std::string>{"5 Full"});
}

TEST(CheckForFreeLives, RefillsForCoinsOnlyWhenTheyAreEnoughAndLivesAreMissing)
{
    using Result = CheckForFreeLives::RefillResult;
    struct Case
    {
        const char* name;
        std::optional<int> coins;
        int lives;
        Result result;
        int livesAfter;
        int coinsAfter;
        std::optional<int> countdown;
    };
    // A refill costs 150, as the second case shows. With no coins stored the initial coins count,
    // and 150 are left of them after paying. With full lives the answer is LivesFull and nothing
    // is spent, even with 1000 coins.
    const std::vector<Case> table{
        {"the first coins", std::nullopt, 2, Result::Refilled, 5, 150, std::nullopt},
        {"exactly the cost", 150, 0, Result::Refilled, 5, 0, std::nullopt},
        {"one coin short", 149, 2, Result::NotEnoughCoins, 2, 149, 600},
        {"nothing to refill", 1000, 5, Result::LivesFull, 5, 1000, std::nullopt},
    };
    for (const Case& c : table)
    {
        SCOPED_TRACE(c.name);
        Platform::InMemoryPrefs prefs;
        LivesTestWorld world(prefs);
        if (c.coins)
            prefs.SetInt(ProgressKeys::NumCoins, *c.coins);
        prefs.SetInt(ProgressKeys::NumLives, c.lives);
        CheckForFreeLives& checker = world.Open();
        std::vector<int> balances;
        // Unlike the lives checker, the coins don't report on subscribing, so a refill gives
        // exactly one balance and a refusal none. The subscription is kept in a variable because
        // dropping it would end the reports.
        Subscription coins = world.Coins.Subscribe([&balances](int b) { balances.push_back(b); });

        EXPECT_EQ(checker.RefillLives(), c.result);
        EXPECT_EQ(checker.NumLives(), c.livesAfter);
        EXPECT_EQ(world.Coins.NumCoins(), c.coinsAfter);
        EXPECT_EQ(checker.NextLifeIn(), c.countdown);
        EXPECT_EQ(balances.size(), c.result == Result::Refilled ? 1u : 0u);
    }
}

} // namespace
} // namespace Quillaby
