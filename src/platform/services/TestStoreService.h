#pragma once

#include "platform/services/IStoreService.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/PendingPurchaseLedger.h"
#include "platform/services/StoreProduct.h"
#include "platform/services/TestStoreDialog.h"

#include <functional>
#include <optional>
#include <vector>

namespace Quillaby::Platform
{
class SceneManager;
class Time;
} // namespace Quillaby::Platform

namespace Quillaby::Platform::Commerce
{

// A store on this machine that charges nothing: its products come from a
// catalogue, a purchase is answered in its own dialog, and a paid purchase
// stays in its ledger until the game acknowledges it, however the run ends.
// Update must run once per frame on the main thread; every callback comes from it.
class TestStoreService final : public IStoreService, public IStoreController
{
public:
    // The ledger must outlive the store; a tool that starts the game again keeps it.
    TestStoreService(SceneManager& scenes, const Time& time, std::vector<StoreProduct> catalogue,
                     PendingPurchaseLedger& ledger);

    void Initialize(const std::vector<std::string>& productIds, IStoreListener& listener) override;
    const StoreProduct* FindProduct(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;

    void Update();

    // Runs right after a payment is in the ledger, before the game hears of it.
    void SetAfterPayment(std::function<void()> hook) { afterPayment = std::move(hook); }
    bool IsDialogOpen() const { return dialogOpen; }
    // Callbacks wait for a coming frame.
    bool IsBusy() const { return !queue.IsEmpty(); }
    const PendingPurchaseLedger& Ledger() const { return ledger; }

private:
    const StoreProduct* FindInCatalogue(std::string_view productId) const;
    void OnDialogAnswer(const StoreProduct& product, TestStoreDialog::Answer answer);
    void Fail(const StoreProduct& product, PurchaseFailureReason reason);
    void Deliver(const StorePurchase& purchase);
    std::string NewTransactionId();

    SceneManager& scenes;
    std::vector<StoreProduct> catalogue;
    PendingPurchaseLedger& ledger;
    std::vector<std::string> registered;
    IStoreListener* listener = nullptr;
    MainThreadQueue queue;
    std::function<void()> afterPayment;
    bool initialized = false;
    bool dialogOpen = false;
    // A purchase between its dialog and the game's answer.
    bool inFlight = false;
    unsigned sequence = 0;
};

} // namespace Quillaby::Platform::Commerce
