/*
 * Follows purchases through the test store: a listener asks for a product, a dialog button
 * answers, and the outcome reaches the listener in the store's Update on a later frame. Paid
 * purchases are also kept in a ledger file until the listener answers Complete. The tests imitate
 * a restart by making a new store and a new ledger on the same file, and one of them really kills
 * a process between payment and delivery.
 */
#include "platform/services/TestStoreService.h"

#include "platform/services/ServicesFixture.h"
#include "platform/services/TestStoreDialog.h"
#include "support/TempFolder.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillaby::Platform::Commerce
{
namespace
{

struct RecordingListener final : IStoreListener
{
    void OnInitialized(IStoreController& given) override { controller = &given; }
    void OnInitializeFailed(const std::string&) override {}
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override
    {
        delivered.push_back(purchase);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override
    {
        failures.emplace_back(product.Id, reason);
    }

    // Null until the store reports that it is ready; tests start their purchases through it.
    IStoreController* controller = nullptr;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::vector<StorePurchase> delivered;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
};

// Two mismatches are deliberate inputs: not_registered is in this list but is not among the ids
// passed to Initialize, while StartStore asks for unknown_pack, which is not in this list.
const std::vector<StoreProduct> Catalogue = {
    {"coins_500", "500 Coins", "$0.99"},
    {"coins_1200", "1,200 Coins", "$1.99"},
    {"not_registered", "Other", "$5.00"},
};

class TestStoreServiceTest : public ServicesFixture
{
protected:
    // Each store reads the ledger file afresh, as the next run would.
    std::unique_ptr<TestStoreService> MakeStore()
    {
        // The fixture owns the ledgers, so each outlives the store made with it, and the pointers
        // keep their addresses steady while the vector grows.
        ledgers.push_back(
            std::make_unique<PendingPurchaseLedger>(folder.Path() / "test-store.pending"));
        return std::make_unique<TestStoreService>(scenes, time, Catalogue, *ledgers.back());
    }

    // A store started as the game starts it, with the listener told it is ready.
    std::unique_ptr<TestStoreService> StartStore(RecordingListener& into)
    {
        auto made = MakeStore();
        made->Initialize({"coins_500", "coins_1200", "unknown_pack"}, into);
        Frame(*made);
        EndFrame();
        return made;
    }

    // A frame of the game: the store's turn at its start.
    void Frame(TestStoreService& store)
    {
        NextFrame();
        store.Update();
    }

    std::vector<std::string> DialogTexts() const
    {
        std::vector<Gui::Label*> labels;
        scenes.ActiveScene().FindObjectsOfType(labels);
        std::vector<std::string> texts;
        for (auto* label : labels)
            if (!label->GetGameObject().IsDestroyed())
                texts.push_back(label->Text());
        return texts;
    }

    TempFolder folder;
    std::vector<std::unique_ptr<PendingPurchaseLedger>> ledgers;
    RecordingListener listener;
};

TEST_F(TestStoreServiceTest, AnswersComeOnALaterFrameNeverInsideTheCall)
{
    auto store = MakeStore();
    store->Initialize({"coins_500"}, listener);
    EXPECT_EQ(listener.controller, nullptr);
    EXPECT_EQ(store->FindProduct("coins_500"), nullptr);

    Frame(*store);
    ASSERT_EQ(listener.controller, store.get());
    const StoreProduct* product = listener.controller->FindProduct("coins_500");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->LocalizedTitle, "500 Coins");
    EXPECT_EQ(product->LocalizedPriceString, "$0.99");
    EXPECT_EQ(listener.controller->FindProduct("not_registered"), nullptr);

    listener.controller->InitiatePurchase("coins_500");
    Press("StoreBuy");
    // A second Update without a new frame must deliver nothing: the store goes by the frame, not
    // by how often it is called.
    store->Update();
    EXPECT_TRUE(listener.delivered.empty()) << "not within the frame of the answer";
    Frame(*store);
    EXPECT_EQ(listener.delivered.size(), 1u);
}

TEST_F(TestStoreServiceTest, TheDialogShowsTheProductAndItsAnswersReachTheListener)
{
    struct Case
    {
        const char* button;
        std::size_t delivered;
        std::optional<PurchaseFailureReason> failure;
    };
    const Case cases[] = {
        {"StoreBuy", 1, std::nullopt},
        {"StoreCancel", 0, PurchaseFailureReason::UserCancelled},
        {"StoreDecline", 0, PurchaseFailureReason::PaymentDeclined},
    };
    // The cases share one ledger file. The listener's default answer is Complete, so the purchase
    // of the first case is not delivered again to the store of the next.
    for (const Case& c : cases)
    {
        RecordingListener heard;
        auto store = StartStore(heard);
        heard.controller->InitiatePurchase("coins_1200");
        EXPECT_TRUE(store->IsDialogOpen());
        const auto texts = DialogTexts();
        for (const char* shown : {TestStoreDialog::Notice, "1,200 Coins", "$1.99"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;

        Press(c.button);
        Frame(*store);
        EndFrame();
        EXPECT_EQ(Find("StoreBuy"), nullptr) << c.button;
        ASSERT_EQ(heard.delivered.size(), c.delivered) << c.button;
        if (c.delivered)
        {
            EXPECT_EQ(heard.delivered[0].ProductId, "coins_1200");
            EXPECT_FALSE(heard.delivered[0].TransactionId.empty());
        }
        if (c.failure)
            EXPECT_EQ(heard.failures, (std::vector<std::pair<std::string, PurchaseFailureReason>>{
                                          {"coins_1200", *c.failure}}));
        else
            EXPECT_TRUE(heard.failures.empty());
    }
}

TEST_F(TestStoreServiceTest, ASecondPurchaseWhileOneIsInFlightIsRefused)
{
    auto store = StartStore(listener);
    listener.controller->InitiatePurchase("coins_500");
    listener.controller->InitiatePurchase("coins_1200");
    Frame(*store);
    // Only the second request fails. The first keeps its dialog, whose buy button is pressed
    // below.
    EXPECT_EQ(listener.failures,
              (std::vector<std::pair<std::string, PurchaseFailureReason>>{
                  {"coins_1200", PurchaseFailureReason::ExistingPurchasePending}}));

    // Bought but not yet delivered is still in flight.
    Press("StoreBuy");
    listener.controller->InitiatePurchase("coins_500");
    EXPECT_FALSE(store->IsDialogOpen());
    Frame(*store);
    EXPECT_EQ(listener.delivered.size(), 1u);
    // The repeated coins_500 request adds the second failure, although the same frame delivers the
    // purchase that was in its way.
    EXPECT_EQ(listener.failures.size(), 2u);

    listener.controller->InitiatePurchase("coins_500");
    EXPECT_TRUE(store->IsDialogOpen());
}

TEST_F(TestStoreServiceTest, AProductTheStoreDoesNotSellFailsAsUnavailable)
{
    auto store = StartStore(listener);
    // The id was passed to Initialize but has no catalogue entry. The failure comes on the next
    // frame, without a dialog.
    listener.controller->InitiatePurchase("unknown_pack");
    EXPECT_FALSE(store->IsDialogOpen());
    Frame(*store);
    EXPECT_EQ(listener.failures, (std::vector<std::pair<std::string, PurchaseFailureReason>>{
                                     {"unknown_pack", PurchaseFailureReason::ProductUnavailable}}));
}

TEST_F(TestStoreServiceTest, APurchaseLeftPendingIsDeliveredAgainAtTheNextStartUntilComplete)
{
    listener.answer = PurchaseProcessingResult::Pending;
    {
        auto store = StartStore(listener);
        listener.controller->InitiatePurchase("coins_500");
        Press("StoreBuy");
        Frame(*store);
        Frame(*store);
        EXPECT_EQ(listener.delivered.size(), 1u) << "not again in the same run";
    }
    const StorePurchase paid = listener.delivered.at(0);
    // Two restarts: the first leaves the purchase pending, so the second gets it again and
    // completes it. Comparing the whole purchase shows that the transaction id is kept across
    // runs.
    for (auto answer : {PurchaseProcessingResult::Pending, PurchaseProcessingResult::Complete})
    {
        RecordingListener next;
        next.answer = answer;
        auto store = StartStore(next);
        // StartStore has already run the frame that reports the store ready; the redelivery takes
        // one more.
        EXPECT_TRUE(next.delivered.empty()) << "after the store is ready, not with it";
        Frame(*store);
        EXPECT_EQ(next.delivered, std::vector<StorePurchase>{paid});
    }
    // A third restart finds nothing left to deliver.
    RecordingListener last;
    auto store = StartStore(last);
    Frame(*store);
    EXPECT_TRUE(last.delivered.empty());
}

TEST_F(TestStoreServiceTest, APaymentOfARunKilledBeforeTheGameHeardOfItIsDeliveredAtTheNextStart)
{
    // The child runs the store in a process of its own, so the ledger file is all that the
    // parent's store can learn of the payment.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
    {
        RecordingListener doomed;
        auto store = StartStore(doomed);
        // SIGKILL cannot be caught and runs no destructors, so nothing can be written after this
        // point.
        store->SetAfterPayment([] { kill(getpid(), SIGKILL); });
        doomed.controller->InitiatePurchase("coins_1200");
        Press("StoreBuy");
        // Reached only if the kill did not happen. _exit keeps the child from running destructors
        // or going on with the parent's tests, and the parent's check of the status then fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto store = StartStore(listener);
    Frame(*store);
    ASSERT_EQ(listener.delivered.size(), 1u);
    EXPECT_EQ(listener.delivered[0].ProductId, "coins_1200");
    // The listener answered Complete, which takes the purchase out of the ledger.
    EXPECT_TRUE(store->Ledger().Purchases().empty());
}

TEST_F(TestStoreServiceTest, UnreadableLedgerLinesAreDropped)
{
    {
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the ledger reads it.
        std::ofstream(folder.Path() / "test-store.pending")
            << "t1 coins_500\n\nbroken\nt2 coins 1200\n t3\nt4 coins_1200\n";
    }
    PendingPurchaseLedger ledger(folder.Path() / "test-store.pending");
    // A line is a transaction id, one space and a product id. Dropped are the empty line, the
    // single word, the line with a third word and the one that begins with a space; the good lines
    // around them keep their order.
    EXPECT_EQ(ledger.Purchases(),
              (std::vector<StorePurchase>{{"coins_500", "t1"}, {"coins_1200", "t4"}}));
}

} // namespace
} // namespace Quillaby::Platform::Commerce
