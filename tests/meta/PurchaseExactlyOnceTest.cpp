#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/services/PendingPurchaseLedger.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillaby
{
namespace
{

// The player's real store and the test store's ledger on disk, as a run of
// the game has them.
class PurchaseExactlyOnceTest : public testing::Test
{
protected:
    std::filesystem::path ProgressFile() const { return folder.Path() / "progress.db"; }
    std::filesystem::path LedgerFile() const { return folder.Path() / "test-store-purchases.txt"; }

    // A run on the map that buys Pack1; afterPayment runs right after the payment.
    void BuyPackOne(std::function<void()> afterPayment)
    {
        Platform::SqlitePrefs prefs(ProgressFile());
        Platform::Commerce::PendingPurchaseLedger ledger(LedgerFile());
        HeadlessGame::Options options;
        options.Prefs = &prefs;
        options.StoreLedger = &ledger;
        options.AfterPayment = std::move(afterPayment);
        GameFixture game(options);
        game.App().LoadScene(ScreenScenes::MapSceneName);
        game.StepFrames(3);
        game.Press("Coins");
        game.StepSeconds(0.5f);
        game.Press("Pack1");
        game.StepSeconds(0.2f);
        game.Press("StoreBuy");
        game.StepSeconds(0.5f);
    }

    // A run that starts, lets the store deliver what waits, and ends; the coins it ends with.
    int Relaunch()
    {
        Platform::SqlitePrefs prefs(ProgressFile());
        Platform::Commerce::PendingPurchaseLedger ledger(LedgerFile());
        HeadlessGame::Options options;
        options.Prefs = &prefs;
        options.StoreLedger = &ledger;
        GameFixture game(options);
        game.App().LoadScene(ScreenScenes::MapSceneName);
        game.StepSeconds(0.5f);
        pendingAfterRelaunch = ledger.Purchases().size();
        return prefs.GetInt(ProgressKeys::NumCoins);
    }

    TempFolder folder;
    std::size_t pendingAfterRelaunch = 0;
};

TEST_F(PurchaseExactlyOnceTest, APurchaseKilledBetweenPaymentAndStorageIsPaidOnceAtTheNextStart)
{
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
    {
        BuyPackOne([] { kill(getpid(), SIGKILL); });
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed in the payment";
    {
        Platform::SqlitePrefs killed(ProgressFile());
        ASSERT_EQ(killed.GetInt(ProgressKeys::NumCoins), 300) << "nothing stored before the kill";
    }

    EXPECT_EQ(Relaunch(), 300 + 500);
    EXPECT_EQ(pendingAfterRelaunch, 0u);
    EXPECT_EQ(Relaunch(), 300 + 500) << "never twice";
}

TEST_F(PurchaseExactlyOnceTest, AStoredPurchaseWhoseAcknowledgementWasLostIsNotPaidAgain)
{
    // The ledger as it stood before the acknowledgement, put back after the
    // run: the coins reached the store, the acknowledgement did not.
    const auto unacknowledged = folder.Path() / "unacknowledged.txt";
    BuyPackOne([&] { std::filesystem::copy_file(LedgerFile(), unacknowledged); });
    ASSERT_TRUE(Platform::Commerce::PendingPurchaseLedger(LedgerFile()).Purchases().empty());
    std::filesystem::copy_file(unacknowledged, LedgerFile(),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(Platform::Commerce::PendingPurchaseLedger(LedgerFile()).Purchases().size(), 1u);

    EXPECT_EQ(Relaunch(), 300 + 500);
    EXPECT_EQ(pendingAfterRelaunch, 0u) << "acknowledged without paying";
}

TEST_F(PurchaseExactlyOnceTest, APurchaseWhoseCoinsTheFileRefusedStaysPendingUntilTheyAreKept)
{
    const auto runSql = [this](const char* sql)
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(ProgressFile().c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    };
    // The file starts refusing the purchase's write once the store has opened
    // it (a store holding a trigger is not opened at all).
    BuyPackOne(
        [&]
        {
            runSql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key LIKE "
                   "'paid_purchase_%' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        });
    ASSERT_EQ(Platform::Commerce::PendingPurchaseLedger(LedgerFile()).Purchases().size(), 1u)
        << "not acknowledged";
    runSql("DROP TRIGGER refuse");

    EXPECT_EQ(Relaunch(), 300 + 500);
    EXPECT_EQ(pendingAfterRelaunch, 0u);
    EXPECT_EQ(Relaunch(), 300 + 500);
}

} // namespace
} // namespace Quillaby
