/*
 * Buys coin packs from the map through the simulator's test store, covering a payment that
 * succeeds, one that is declined and one cut off by a kill. A purchase is a chain of presses:
 * Coins opens the shop, a pack opens the store dialog, and StoreBuy or StoreDecline answers it.
 * The runs begin with 300 coins, so each check compares against that balance.
 */
#include "SimFixture.h"

#include <gmock/gmock.h>

namespace
{

using namespace Quillaby::SimTest;
using testing::ElementsAre;
using testing::HasSubstr;

class QuillabySimShop : public QuillabySim
{
};

TEST_F(QuillabySimShop, APackBoughtInTheStoresDialogPaysAndSaysSo)
{
    const json out = RunJson({"--scene", "map", "--press", "Coins", "--press", "Pack1", "--press",
                              "StoreBuy", "--press", "OK"});
    const json& dialog = out["steps"][1];
    EXPECT_THAT(dialog["store_dialog"].get<std::vector<std::string>>(),
                ElementsAre("Test store \xe2\x80\x94 no money is charged", "Pouch of 500 coins",
                            "$0.99", "Buy", "Cancel", "Decline"));
    EXPECT_EQ(dialog["coins"], 300);
    // The dialog is gone and 300 + 500 = 800 coins are shown. The alert lies over the shop, so it
    // comes last in "popups" while its message comes first in "texts".
    const json& bought = out["steps"][2];
    EXPECT_FALSE(bought.contains("store_dialog"));
    EXPECT_EQ(bought["coins"], 800);
    EXPECT_EQ(bought["popups"], json::array({"BuyCoinsPopup", "AlertPopup"}));
    EXPECT_EQ(bought["texts"][0], "You purchased 500 coins!");
    EXPECT_EQ(out["steps"][3]["popups"], json::array({"BuyCoinsPopup"}));
    EXPECT_EQ(out["store"]["num_coins"], 800);
}

TEST_F(QuillabySimShop, ADeclinedPaymentTellsWhyAndPaysNothing)
{
    const json out = RunJson(
        {"--scene", "map", "--press", "Coins", "--press", "Pack3", "--press", "StoreDecline"});
    const json& declined = out["steps"][2];
    EXPECT_EQ(declined["texts"][0],
              "There was an error when purchasing Sack of 2,500 coins: Payment was declined.");
    EXPECT_EQ(declined["coins"], 300);
}

TEST_F(QuillabySimShop, ARunKilledAfterThePaymentIsPaidOnceAtTheNextStart)
{
    const json out =
        RunJson({"--scene", "map", "--press", "Coins", "--kill-after-payment", "--press", "Pack2",
                 "--press", "StoreBuy", "--relaunch", "0", "--press", "Play", "--relaunch", "0"});
    // --kill-after-payment takes a step of its own and must come before the purchase it
    // interrupts: Coins is 0, the flag 1, Pack2 2 and StoreBuy 3. The relaunch at step 4 pays the
    // 1,200 coins; a second payment at step 6 would give 2,700.
    const json& killed = out["steps"][3];
    EXPECT_EQ(killed["killed"], true);
    EXPECT_EQ(killed["coins"], 300) << "nothing stored before the end";
    EXPECT_EQ(out["steps"][4]["coins"], 300 + 1200);
    EXPECT_EQ(out["steps"][5]["texts"][2], "1,500") << "the map's counter";
    EXPECT_EQ(out["steps"][6]["coins"], 300 + 1200) << "never twice";
}

TEST_F(QuillabySimShop, OnlyARelaunchMayFollowAKill)
{
    // StoreBuy ends the run here, so the Close after it has no running program to act on.
    const SimRun run = Run({"--scene", "map", "--press", "Coins", "--kill-after-payment", "--press",
                            "Pack1", "--press", "StoreBuy", "--press", "Close"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_THAT(run.Err, HasSubstr("only --relaunch may follow"));
}

} // namespace
