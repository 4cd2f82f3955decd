/*
 * Checks a subscriber list in which a callback stays subscribed for as long as the Subscription
 * handle returned for it holds the entry. The callbacks append to a string or raise a counter, so
 * after each ForEach the result shows who was called and in what order. The cases cover handles
 * that are moved, overwritten or left over from a destroyed list, and callbacks that change the
 * list during a pass.
 */
#include "meta/SubscriberList.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using Callback = std::function<void()>;

TEST(SubscriberList, CallsInSubscriptionOrderAndStopsAtTheEndOfASubscription)
{
    SubscriberList<Callback> list;
    std::string calls;
    Subscription a = list.Subscribe([&calls] { calls += 'a'; });
    Subscription b = list.Subscribe([&calls] { calls += 'b'; });
    Subscription a2 = list.Subscribe([&calls] { calls += 'a'; });
    list.ForEach([](const Callback& call) { call(); });
    EXPECT_EQ(calls, "aba");

    // The claim on 'b' passes to moved, so resetting b must leave the entry alone. Only a2 ends
    // here, and the second pass adds "ab" to "aba".
    Subscription moved = std::move(b);
    b.Reset();
    a2 = Subscription();
    list.ForEach([](const Callback& call) { call(); });
    EXPECT_EQ(calls, "abaab") << "a moved-from handle ends nothing; an overwritten one ends";
    {
        Subscription scoped = list.Subscribe([&calls] { calls += 'c'; });
    }
    moved.Reset();
    list.ForEach([](const Callback& call) { call(); });
    EXPECT_EQ(calls, "abaaba");
}

TEST(SubscriberList, SubscribersMayChangeTheListWhileItIsCalled)
{
    SubscriberList<Callback> list;
    std::string calls;
    std::optional<Subscription> self, later, added;
    // The callback still uses its captures after self.reset(), so the list must keep the running
    // callable alive until it returns.
    self = list.Subscribe(
        [&]
        {
            calls += 's';
            self.reset();
            later.reset();
            added = list.Subscribe([&calls] { calls += 'n'; });
        });
    later = list.Subscribe([&calls] { calls += 'l'; });
    list.ForEach([](const Callback& call) { call(); });
    EXPECT_EQ(calls, "s") << "one removed during the call is skipped, one added waits";
    list.ForEach([](const Callback& call) { call(); });
    EXPECT_EQ(calls, "sn");
}

TEST(SubscriberList, AHandleOutlivingItsListEndsNothingElse)
{
    Subscription stale;
    {
        SubscriberList<Callback> gone;
        stale = gone.Subscribe([] {});
    }
    // A new list may take the old one's place and hands out the same first id.
    SubscriberList<Callback> list;
    int calls = 0;
    Subscription live = list.Subscribe([&calls] { ++calls; });
    // This must neither touch the destroyed list nor end live, whose id may be the same.
    stale.Reset();
    list.ForEach([](const Callback& call) { call(); });
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Quillaby
