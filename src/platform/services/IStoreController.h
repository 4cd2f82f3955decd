#pragma once

#include "platform/services/StoreProduct.h"

#include <string_view>

namespace Quillaby::Platform::Commerce
{

// The ready store, handed to the listener once initialised.
class IStoreController
{
public:
    virtual ~IStoreController() = default;

    // Null when the store sells no product of that identifier.
    virtual const StoreProduct* FindProduct(std::string_view productId) const = 0;
    // The answer comes later to the listener: ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(std::string_view productId) = 0;
};

} // namespace Quillaby::Platform::Commerce
