/*
 * Drives the coin shop over the level map: what a pack's entry shows, what a coin change sets off,
 * and when bought coins reach the counter. CoinShopFixture launches the game, opens the shop and
 * answers the store's dialog; the tests then change the balance through a purchase or directly
 * through CoinsSystem. A purchase puts an alert over the shop, and both the coin flights and the
 * counter wait until that alert has closed. Changing the balance directly avoids the alert, which
 * lets a test look at an effect from its first frame.
 */
#include "meta/BuyCoinsWidget.h"
#include "meta/CoinFlights.h"
#include "meta/CoinShopFixture.h"
#include "meta/CoinsSystem.h"
#include "meta/PurchasableItem.h"
#include "platform/anim/MotionSettings.h"
#include "platform/gui/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/util/Format.h"
#include "ui/BaseScreen.h"
#include "ui/UiParticles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

class BuyCoinsPopupTest : public CoinShopFixture
{
protected:
    // Entries are found by the name of their scene object, "Pack1" for the first pack of the
    // catalogue.
    PurchasableItem& Entry(const std::string& name)
    {
        auto* entry = game->Scene().Find(name);
        EXPECT_NE(entry, nullptr) << name;
        return *entry->GetComponent<PurchasableItem>();
    }

    // Counts the plays recorded since the last ClearSounds(), so a test clears first to get a
    // number of its own.
    int SoundsNamed(const std::string& name)
    {
        const auto sounds = game->SoundNames();
        return int(std::count(sounds.begin(), sounds.end(), name));
    }

    // Hides the fixture's Coins(), which returns the stored number; in these tests the name gives
    // the system that changes the balance.
    CoinsSystem& Coins() { return game->App().GetServices().Get<CoinsSystem>(); }
};

TEST_F(BuyCoinsPopupTest, BadgesFollowTheDiscountAndTheTwoFlags)
{
    struct Case
    {
        int discount;
        bool mostPopular, bestValue;
        bool discountShown, mostPopularShown, bestValueShown;
    };
    // A discount badge needs a value above 0, so -5 shows none while 1 does. With both flags set,
    // as in the last case, most popular wins and best value stays hidden.
    const Case cases[] = {
        {0, false, false, false, false, false}, {-5, false, false, false, false, false},
        {25, false, false, true, false, false}, {1, false, true, true, false, true},
        {0, true, false, false, true, false},   {10, true, true, true, true, false},
    };
    OpenShop();
    PurchasableItem& entry = Entry("Pack1");
    // One entry is refilled for the whole table, so Fill() must also switch off what an earlier
    // case switched on: after the discount of 1, the next case has 0 and its badge must be gone.
    for (const Case& c : cases)
    {
        IapItem item{"pack", 1200, c.discount, c.mostPopular, c.bestValue, CoinIcon::Large};
        entry.Fill(item);
        EXPECT_EQ(entry.discount->ActiveSelf(), c.discountShown) << c.discount;
        EXPECT_EQ(entry.mostPopular->ActiveSelf(), c.mostPopularShown) << c.discount;
        EXPECT_EQ(entry.bestValue->ActiveSelf(), c.bestValueShown) << c.discount;
        if (c.discountShown)
        {
            EXPECT_EQ(entry.discountText->Text(), std::to_string(c.discount) + "%");
        }
        EXPECT_EQ(entry.numCoinsText->Text(), "1,200");
        EXPECT_EQ(entry.coinsImage->Sprite, entry.coinIcons[std::size_t(CoinIcon::Large)]);
    }
}

TEST_F(BuyCoinsPopupTest, EveryPackOfTheCatalogueIsShownInOrderWithItsOwnPicture)
{
    OpenShop();
    const auto& items = Config().IapItems;
    // Asserted first, so that an empty catalogue can't pass by skipping the loop.
    ASSERT_EQ(items.size(), 6u);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        PurchasableItem& entry = Entry("Pack" + std::to_string(i + 1));
        EXPECT_EQ(entry.CachedItem(), items[i]);
        EXPECT_EQ(entry.coinsImage->Sprite, entry.coinIcons[std::size_t(items[i].CoinIcon)]);
        EXPECT_NE(entry.coinsImage->Sprite, nullptr);
    }
}

TEST_F(BuyCoinsPopupTest, TheShopButtonWhileAShopIsOpenDoesNothing)
{
    OpenShop();
    // Calls the handler directly, so the test does not depend on whether a tap could reach the
    // widget under the open shop.
    game->Scene().FindObjectOfType<BuyCoinsWidget>()->OnBuyButtonPressed();
    game->StepSeconds(0.5f);
    std::vector<BuyCoinsPopup*> shops;
    game->Scene().FindObjectsOfType(shops);
    EXPECT_EQ(shops.size(), 1u);
}

TEST_F(BuyCoinsPopupTest, EveryCoinChangeWhileOpenBurstsCoinsAndPlaysItsSound)
{
    OpenShop();
    game->ClearSounds();
    // Spending is no purchase, yet it must give the same sound: the shop reacts to the change of
    // balance, not to a pack being bought.
    Coins().SpendCoins(10);
    EXPECT_EQ(SoundsNamed("BuyCoinsButton"), 1) << "whatever the cause";

    Buy("Pack2");
    EXPECT_EQ(SoundsNamed("BuyCoinsButton"), 2);
    EXPECT_EQ(Shop()->CurrentPurchasableItem(), &Entry("Pack2"));
    // A purchase of 0 coins still counts as a change, so it sets off a fresh burst that can be
    // checked at once, before a frame passes. The burst belongs to the pack bought last, here
    // Pack2.
    Coins().BuyCoins(0);
    EXPECT_GT(Entry("Pack2").coinsParticles->Flying(), 0);
    EXPECT_EQ(Entry("Pack1").coinsParticles->Flying(), 0);

    Shop()->Close();
    game->StepSeconds(1);
    game->ClearSounds();
    // With the shop closed for a second, a change of balance must no longer reach it.
    Coins().BuyCoins(5);
    EXPECT_EQ(SoundsNamed("BuyCoinsButton"), 0);
}

// The bought pack's coins fly, one after another, from its entry to the
// counter and go; with calmer motion they stay put.
TEST_F(BuyCoinsPopupTest, BoughtCoinsFlyFromTheirPackToTheCounter)
{
    OpenShop();
    CoinFlights& flights = *Shop()->coinFlights;
    Platform::Vector2 counter;
    // Target() fills in the counter's place and returns whether it could; the distances below mean
    // nothing without it.
    ASSERT_TRUE(flights.Target(counter));
    Buy("Pack3");
    game->StepSeconds(1.0f);
    ASSERT_NE(Shop()->ParentScreen->TopPopup(), Shop()) << "the purchase's alert";
    EXPECT_EQ(flights.InFlight(), 0) << "they wait for the alert to close";
    ASSERT_TRUE(game->Press("OK"));
    // Steps until the first coin is in the air, because closing the alert takes a number of frames
    // that the test leaves open.
    for (int frame = 0; frame < 120 && flights.InFlight() == 0; ++frame)
        game->StepFrames(1);
    EXPECT_EQ(Shop()->ParentScreen->TopPopup(), Shop());
    EXPECT_GT(flights.InFlight(), 0) << "then go";
    game->StepSeconds(1.0f);
    EXPECT_EQ(flights.InFlight(), 0) << "landed and gone";
    // The shop is on top now, so this flight starts without the wait for an alert. That makes its
    // first frame known, and the start position can be measured.
    Coins().BuyCoins(0);
    game->StepFrames(1);
    // Coins still waiting for their turn count as in flight too, so the number is full right after
    // the start.
    EXPECT_EQ(flights.InFlight(), int(flights.Coins.size()));
    const auto at = [&flights](std::size_t coin)
    {
        const Platform::Vector3 p = flights.Coins[coin]->GetTransform().LocalPosition;
        return Platform::Vector2{p.X, p.Y};
    };
    const auto distance = [](Platform::Vector2 a, Platform::Vector2 b)
    { return std::hypot(a.X - b.X, a.Y - b.Y); };
    const float away = distance(at(0), counter);
    EXPECT_GT(away, 200.0f) << "they start at the pack";
    float closest = away;
    for (float t = 0; t < CoinFlights::FlightSeconds; t += Platform::Time::FixedStep)
    {
        game->StepFrames(1);
        // A coin that has landed is switched off, and its position then no longer belongs to the
        // flight.
        if (flights.Coins[0]->GetGameObject().ActiveInHierarchy())
            closest = std::min(closest, distance(at(0), counter));
    }
    EXPECT_LT(closest, 20.0f) << "the first lands on the counter";
    // After the time of one flight the first coin is gone while later ones are still under way.
    // Had they left together, the count would not tell them apart.
    EXPECT_LT(flights.InFlight(), int(flights.Coins.size())) << "one after another";
    game->StepSeconds(1.0f);
    EXPECT_EQ(flights.InFlight(), 0);

    // Switched on while the shop is open: the setting has to be read when a flight starts, not
    // when the popup is built.
    game->App().GetServices().Get<Platform::Anim::MotionSettings>().Reduced = true;
    Coins().BuyCoins(0);
    game->StepFrames(1);
    EXPECT_EQ(flights.InFlight(), 0);
}

// The counter keeps the old balance while the purchase's alert covers the
// shop, and counts to the new one only once the shop is on top again.
TEST_F(BuyCoinsPopupTest, TheCounterCountsOnceThePurchasesAlertHasClosed)
{
    OpenShop();
    const Platform::Gui::Label& counter =
        *game->Scene().FindObjectOfType<BuyCoinsWidget>()->numCoinsText;
    // A copy, as the label's text changes while the test goes on.
    const std::string before = counter.Text();
    Buy("Pack3");
    game->StepSeconds(1.0f);
    ASSERT_FALSE(Shop()->IsOnTop()) << "the purchase's alert";
    // Formats the stored balance with thousands separators, as the counter shows it, so that the
    // two texts can be compared.
    const std::string after = Platform::WithLocaleThousands(Coins().NumCoins());
    ASSERT_NE(after, before) << "the balance is stored already";
    EXPECT_EQ(counter.Text(), before) << "no count under the alert";

    ASSERT_TRUE(game->Press("OK"));
    bool shopOnTop = false;
    std::vector<std::string> shown{before};
    for (int frame = 0; frame < 150; ++frame)
    {
        game->StepFrames(1);
        // Stays true once the shop has been on top, so a text change in any later frame is
        // accepted.
        shopOnTop = shopOnTop || Shop()->IsOnTop();
        // Only a new text is recorded and checked; the list starts with the old balance, so the
        // first entry added is the first step of the count.
        if (counter.Text() == shown.back())
            continue;
        EXPECT_TRUE(shopOnTop) << "counted at " << counter.Text() << " before the shop was on top";
        shown.push_back(counter.Text());
    }
    // More than five texts means the old balance and at least five changes, which a jump to the
    // new balance would not give.
    EXPECT_GT(shown.size(), 5u) << "it counts";
    EXPECT_EQ(shown.back(), after);
}

} // namespace
} // namespace Quillaby
