/*
 * Plays a whole purchase locally: InitiatePurchase opens the dialog, the answer either posts a
 * failure or writes the purchase to the ledger, and a posted Deliver hands it to the listener.
 * Results go through the queue, so the listener is not called from inside InitiatePurchase.
 * inFlight admits one purchase at a time, and Deliver removes an entry from the ledger only when
 * the listener reports Complete.
 */
#include "platform/services/TestStoreService.h"

#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace Quillaby::Platform::Commerce
{

TestStoreService::TestStoreService(SceneManager& scenes, const Time& time,
                                   std::vector<StoreProduct> catalogue,
                                   PendingPurchaseLedger& ledger)
    : scenes(scenes), catalogue(std::move(catalogue)), ledger(ledger), queue(time)
{
}

void TestStoreService::Initialize(const std::vector<std::string>& productIds,
                                  IStoreListener& storeListener)
{
    listener = &storeListener;
    registered = productIds;
    queue.Post(
        [this]
        {
            // Set before the callback, so the listener can already look up products and start a
            // purchase from OnInitialized.
            initialized = true;
            listener->OnInitialized(*this);
            // Redelivered one frame later, as a real store does after start-up.
            for (const auto& purchase : ledger.Purchases())
            {
                queue.Post([this, purchase] { Deliver(purchase); });
            }
        });
}

// The catalogue does not change after construction, so the returned pointer holds for the store's
// lifetime. With duplicate Ids the first entry wins.
const StoreProduct* TestStoreService::FindInCatalogue(std::string_view productId) const
{
    const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const StoreProduct& p) { return p.Id == productId; });
    return found == catalogue.end() ? nullptr : &*found;
}

const StoreProduct* TestStoreService::FindProduct(std::string_view productId) const
{
    const bool isRegistered =
        std::find(registered.begin(), registered.end(), productId) != registered.end();
    return initialized && isRegistered ? FindInCatalogue(productId) : nullptr;
}

void TestStoreService::InitiatePurchase(std::string_view productId)
{
    // Before Initialize has been called listener is null, so this case ends without a callback.
    if (!initialized)
    {
        return;
    }
    const StoreProduct* product = FindProduct(productId);
    if (!product)
    {
        Fail(StoreProduct{std::string(productId), std::string(productId), ""},
             PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (inFlight)
    {
        Fail(*product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    inFlight = true;
    dialogOpen = true;
    TestStoreDialog::Open(scenes.ActiveScene(), *product,
                          [this, chosen = *product](TestStoreDialog::Answer answer)
                          { OnDialogAnswer(chosen, answer); });
}

void TestStoreService::OnDialogAnswer(const StoreProduct& product, TestStoreDialog::Answer answer)
{
    dialogOpen = false;
    switch (answer)
    {
    case TestStoreDialog::Answer::Buy:
        break;
    case TestStoreDialog::Answer::Cancel:
        inFlight = false;
        Fail(product, PurchaseFailureReason::UserCancelled);
        return;
    case TestStoreDialog::Answer::Decline:
        inFlight = false;
        Fail(product, PurchaseFailureReason::PaymentDeclined);
        return;
    }
    const StorePurchase purchase{product.Id, NewTransactionId()};
    // The ledger entry comes before the hook and the delivery: if the run ends after this point, a
    // later Initialize finds the purchase there and delivers it again.
    if (!ledger.Add(purchase))
    {
        inFlight = false;
        Fail(product, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (afterPayment)
    {
        afterPayment();
    }
    queue.Post([this, purchase] { Deliver(purchase); });
}

void TestStoreService::Fail(const StoreProduct& product, PurchaseFailureReason reason)
{
    // Captured by value, because the caller's product may be a temporary that is gone when the
    // queue runs.
    queue.Post([this, product, reason] { listener->OnPurchaseFailed(product, reason); });
}

void TestStoreService::Deliver(const StorePurchase& purchase)
{
    // Cleared first, so the listener may start the next purchase from inside ProcessPurchase.
    inFlight = false;
    if (listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
    {
        ledger.Remove(purchase.TransactionId);
    }
}

std::string TestStoreService::NewTransactionId()
{
    // Unique across runs: the clock and a random number, and a count within the run.
    static std::mt19937_64 random{std::random_device{}()};
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // The random part lies in 0 to 999999 and is not padded. The count is raised before use, so a
    // store's first id ends in -1.
    return "test-" + std::to_string(now) + "-" + std::to_string(random() % 1000000) + "-" +
           std::to_string(++sequence);
}

void TestStoreService::Update()
{
    queue.RunDue();
}

} // namespace Quillaby::Platform::Commerce
