#pragma once

#include "platform/services/IStoreController.h"
#include "platform/services/PurchaseFailureReason.h"
#include "platform/services/PurchaseProcessingResult.h"
#include "platform/services/StorePurchase.h"

#include <string>

namespace Quillaby::Platform::Commerce
{

// What the store tells the game. Every call comes on the main thread, on a
// frame later than the one that asked for it, never from inside a call into
// the store.
class IStoreListener
{
public:
    virtual ~IStoreListener() = default;

    // The controller lives as long as the store.
    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    // Answer Complete only once the purchase's effect is stored for good.
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

} // namespace Quillaby::Platform::Commerce
