/*
 * Tests the coin balance on its own, with in-memory preferences and no scene. CoinsFixture joins a
 * store, a configuration with 100 initial coins and the CoinsSystem, and records the balances a
 * subscriber is told. The tests buy or spend, then compare the stored value, the answers of the
 * readers and the recorded list.
 */
#include "meta/CoinsSystem.h"

#include "core/GameConfiguration.h"
#include "core/ProgressKeys.h"
#include "platform/prefs/InMemoryPrefs.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace Quillaby
{
namespace
{

struct CoinsFixture
{
    // The body runs after all members are built, coins included, so the 100 reaches the system
    // only because it consults the configuration later, when it is used.
    CoinsFixture() { config.InitialCoins = 100; }

    Platform::InMemoryPrefs prefs;
    GameConfiguration config;
    CoinsSystem coins{prefs, config};
    std::vector<int> told;
    // Declared last, so it is destroyed first and the callback is gone before the list it writes
    // to.
    Subscription subscription = coins.Subscribe([this](int balance) { told.push_back(balance); });
};

TEST(CoinsSystem, OperationsOnAnEmptyStoreStartFromTheInitialCoins)
{
    struct Case
    {
        bool buy;
        int amount;
        int balance;
    };
    // Spending 150 of 100 stops at 0 and doesn't go negative. Buying 0 still stores the initial
    // 100 and tells the subscriber.
    const std::vector<Case> table{
        {false, 10, 90}, {false, 150, 0}, {false, 100, 0}, {true, 0, 100}, {true, 25, 125},
    };
    for (const Case& c : table)
    {
        CoinsFixture test;
        if (c.buy)
            test.coins.BuyCoins(c.amount);
        else
            test.coins.SpendCoins(c.amount);
        // The default of -1 tells a key that was never written from a stored balance of 0.
        EXPECT_EQ(test.prefs.GetInt(ProgressKeys::NumCoins, -1), c.balance)
            << (c.buy ? "buy " : "spend ") << c.amount;
        EXPECT_EQ(test.told, std::vector<int>{c.balance})
            << (c.buy ? "buy " : "spend ") << c.amount;
    }
}

TEST(CoinsSystem, ReadersSeeTheInitialCoinsBeforeTheFirstOperation)
{
    CoinsFixture test;
    EXPECT_EQ(test.coins.NumCoins(), 100);
    EXPECT_TRUE(test.coins.HasCoins(100));
    EXPECT_FALSE(test.coins.HasCoins(101));
    EXPECT_FALSE(test.prefs.HasKey(ProgressKeys::NumCoins)) << "reading writes nothing";
    // Only a missing key stands for the initial coins; a player who has spent everything must not
    // get them again.
    test.prefs.SetInt(ProgressKeys::NumCoins, 0);
    EXPECT_FALSE(test.coins.HasCoins(1)) << "a stored 0 is a balance of 0";
}

TEST(CoinsSystem, ABalanceStaysWithinTheIntRange)
{
    CoinsFixture test;
    // 100 + INT_MAX would overflow an int, so the balance stops at INT_MAX. The second spend below
    // starts from 0 and stays there, but is still reported, hence two zeros.
    test.coins.BuyCoins(INT_MAX);
    EXPECT_EQ(test.coins.NumCoins(), INT_MAX);
    test.coins.SpendCoins(INT_MAX);
    test.coins.SpendCoins(INT_MAX);
    EXPECT_EQ(test.coins.NumCoins(), 0);
    EXPECT_EQ(test.told, (std::vector<int>{INT_MAX, 0, 0}));
}

TEST(CoinsSystem, SubscribersAreToldUntilTheirSubscriptionEnds)
{
    CoinsFixture test;
    std::vector<int> second;
    Subscription twice =
        test.coins.Subscribe([&second](int balance) { second.push_back(balance); });
    // Reports the balance negated so that the two callbacks can be told apart in one list; they
    // run in the order of subscribing. The optional lets the test end this one early.
    std::optional<Subscription> again =
        test.coins.Subscribe([&second](int balance) { second.push_back(-balance); });
    test.coins.BuyCoins(5);
    EXPECT_EQ(second, (std::vector<int>{105, -105}));
    again.reset();
    // Two of the three subscriptions have now ended, so the spend from 105 to 100 reaches only the
    // remaining one.
    test.subscription.Reset();
    test.coins.SpendCoins(5);
    EXPECT_EQ(second, (std::vector<int>{105, -105, 100}));
    EXPECT_EQ(test.told, std::vector<int>{105});
}

} // namespace
} // namespace Quillaby
