/*
 * Takes a coin shop in a running game through the ways a purchase can end and checks the purse,
 * the alert, the ledger of unacknowledged purchases and the stored paid marks against each other.
 * Tests either open the shop and press a pack and an answer in the store's dialog, or put a
 * purchase in the ledger and launch the game so that it is delivered at the start. Balances are
 * compared with one read beforehand, so they do not depend on the purse a new player gets.
 */
#include "core/ProgressKeys.h"
#include "meta/BuyCoinsWidget.h"
#include "meta/CoinShopFixture.h"
#include "meta/CoinsSystem.h"
#include "meta/PurchasableItem.h"
#include "platform/scene/Services.h"
#include "platform/util/Format.h"

#include <gmock/gmock.h>
#include <limits>

namespace Quillaby
{
namespace
{

using Platform::Commerce::PurchaseFailureReason;
using Platform::Commerce::PurchaseProcessingResult;
using Platform::Commerce::StorePurchase;

class PurchaseManagerTest : public CoinShopFixture
{
};

TEST_F(PurchaseManagerTest, ABoughtPackPaysItsCoinsOnceAndTellsTheShop)
{
    OpenShop();
    const int before = Coins();
    Buy("Pack1");
    const IapItem& pack = Config().IapItems.at(0);
    EXPECT_EQ(Coins(), before + pack.NumCoins);
    EXPECT_EQ(AlertText(), "You purchased " + std::to_string(pack.NumCoins) + " coins!");
    EXPECT_TRUE(ledger.Purchases().empty()) << "acknowledged";
    // Another second of frames gives a repeated payment time to show up in the balance.
    game->StepSeconds(1);
    EXPECT_EQ(Coins(), before + pack.NumCoins);
}

TEST_F(PurchaseManagerTest, APackThatThePurseCannotHoldWholeStaysPendingAndSaysSo)
{
    // Only 10 coins fit below the largest int, fewer than the pack holds. A part payment would
    // show as a balance above ceiling - 10, and an unchecked sum would overflow.
    const int ceiling = std::numeric_limits<int>::max();
    store.SetInt("num_coins", ceiling - 10);
    OpenShop();
    Buy("Pack1");
    EXPECT_EQ(Coins(), ceiling - 10) << "nothing credited";
    EXPECT_THAT(AlertText(), testing::HasSubstr("Your purse is full"));
    ASSERT_EQ(ledger.Purchases().size(), 1u) << "still waiting to be paid";
    // A paid mark here would lose the coins: a later delivery that finds the mark is acknowledged
    // without paying.
    EXPECT_FALSE(
        store.HasKey(ProgressKeys::PaidPurchase(ledger.Purchases().front().TransactionId)));
}

// A decline is told with its reason; the player's own cancel closes quietly,
// back on the shop.
TEST_F(PurchaseManagerTest, AFailedPurchaseTellsTheReasonButACancelClosesQuietly)
{
    // Each case pairs the store button to press with the alert it must leave; an empty text means
    // that no alert is open.
    const std::pair<const char*, const char*> cases[] = {
        {"StoreDecline",
         "There was an error when purchasing Bag of 1,200 coins: Payment was declined."},
        {"StoreCancel", ""},
    };
    OpenShop();
    const int before = Coins();
    for (const auto& [answer, alert] : cases)
    {
        SCOPED_TRACE(answer);
        Buy("Pack2", answer);
        EXPECT_EQ(AlertText(), alert);
        // Only the decline leaves an alert, which has to be dismissed before the shop can be
        // pressed again.
        if (*alert)
        {
            ASSERT_TRUE(game->Press("OK"));
        }
        game->StepSeconds(1);
        EXPECT_NE(Shop(), nullptr);
        // Buying again proves that the failure left nothing blocked. The second dialog is
        // cancelled so that the next case starts from the bare shop with the same balance.
        EXPECT_TRUE(game->Press("Pack2")) << "the shop takes the next press";
        game->StepSeconds(0.2f);
        ASSERT_TRUE(game->Press("StoreCancel"));
        game->StepSeconds(0.6f);
    }
    EXPECT_EQ(Coins(), before);
}

TEST_F(PurchaseManagerTest, EveryFailureReasonHasItsText)
{
    // The reasons are cast from plain numbers, which pins the numbering along with the texts. 8
    // and -1, on either side of the run from 0 to 7, must get the same text as 7.
    const std::pair<int, const char*> cases[] = {
        {0, "Purchasing is not available."},
        {1, "Existing purchase pending."},
        {2, "Product is not available."},
        {3, "Invalid signature."},
        {4, "User cancelled."},
        {5, "Payment was declined."},
        {6, "Duplicate transaction."},
        {7, "Unknown error."},
        {8, "Unknown error."},
        {-1, "Unknown error."},
    };
    for (const auto& [reason, text] : cases)
        EXPECT_EQ(PurchaseManager::GetPurchaseFailureReasonString(PurchaseFailureReason(reason)),
                  text)
            << reason;
}

TEST_F(PurchaseManagerTest, TwoPacksOfOneStoreIdPayTheFirstPacksCoins)
{
    GameConfiguration config = Config();
    // Both packs share one store id, so the id alone cannot tell them apart. The first match wins:
    // the purse grows by 111, not by 999 or by the sum of 1110.
    config.IapItems = {{"pack", 111}, {"pack", 999}};
    // This second manager reads the changed copy of the configuration but pays into the game's own
    // coins system, so Coins() sees the payment.
    auto& manager = game->Scene().CreateObject("Other").AddComponent<PurchaseManager>();
    manager.GameConfig = &config;
    manager.CoinsSystem = &game->App().GetServices().Get<CoinsSystem>();
    const int before = Coins();
    EXPECT_EQ(manager.ProcessPurchase({"pack", "t1"}), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Coins(), before + 111);
}

TEST_F(PurchaseManagerTest, APurchaseCompletingAfterTheShopClosedPaysWithoutAnAlert)
{
    OpenShop();
    const int before = Coins();
    ASSERT_TRUE(game->Press("Pack3"));
    game->StepSeconds(0.2f);
    // The shop closes while the store's dialog is still waiting, so the answer arrives when there
    // is no shop left to tell.
    Shop()->Close();
    game->StepSeconds(0.6f);
    ASSERT_EQ(Shop(), nullptr);
    ASSERT_TRUE(game->Press("StoreBuy"));
    game->StepSeconds(0.6f);

    const int paid = before + Config().IapItems.at(2).NumCoins;
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(AlertText(), "");
    auto* counter = game->Scene().FindObjectOfType<BuyCoinsWidget>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->numCoinsText->Text(), Platform::WithLocaleThousands(paid));
}

TEST_F(PurchaseManagerTest, AStoreThatIsNotReadyLeavesTemplatePricesAndBuysNothing)
{
    // The controller goes before the shop opens, so the entries never have a store price to show
    // and keep the template's text.
    Manager().Controller = nullptr;
    OpenShop();
    auto* entry = game->Scene().Find("Pack1");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetComponent<PurchasableItem>()->priceText->Text(), "Buy");
    ASSERT_TRUE(game->Press("Pack1"));
    game->StepSeconds(0.5f);
    EXPECT_FALSE(game->Press("StoreBuy")) << "no store dialog";
    EXPECT_EQ(AlertText(), "");
}

TEST_F(PurchaseManagerTest, AReadyStoreShowsItsPrices)
{
    OpenShop();
    auto* entry = game->Scene().Find("Pack6");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetComponent<PurchasableItem>()->priceText->Text(), "$29.99");
}

TEST_F(PurchaseManagerTest, AnAlreadyPaidRedeliveryIsAcknowledgedWithoutPayingAgain)
{
    const std::string pack = Config().IapItems.at(0).StoreId;
    ledger.Add({pack, "t-paid"});
    // Together with the ledger entry, this is the state left by a run that stored the coins but
    // ended before the acknowledgement.
    store.SetString(ProgressKeys::PaidPurchase("t-paid"), pack);
    const int before = Coins();
    Launch();
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(ledger.Purchases().empty());
}

TEST_F(PurchaseManagerTest, AProductNoPackSellsStaysPendingAndIsReportedOnce)
{
    ledger.Add({"com.quillaby.retired", "t-old"});
    const int before = Coins();
    // Capturing starts before the launch because the delivery happens during it; the extra second
    // leaves room for a repeated report.
    testing::internal::CaptureStderr();
    Launch();
    game->StepSeconds(1);
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(ledger.Purchases(), (std::vector<StorePurchase>{{"com.quillaby.retired", "t-old"}}));
    const auto first = reported.find("t-old");
    ASSERT_NE(first, std::string::npos) << reported;
    // Searching on from just past the first hit finds a second report if there is one.
    EXPECT_EQ(reported.find("t-old", first + 1), std::string::npos) << reported;
    EXPECT_FALSE(store.HasKey(ProgressKeys::PaidPurchase("t-old")));
}

} // namespace
} // namespace Quillaby
