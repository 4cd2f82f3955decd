#pragma once

#include <string>

namespace Quillaby::Platform::Commerce
{

// A paid purchase. TransactionId is unique to this payment and stays the same
// every time the store delivers it again.
struct StorePurchase
{
    std::string ProductId;
    std::string TransactionId;

    friend bool operator==(const StorePurchase&, const StorePurchase&) = default;
};

} // namespace Quillaby::Platform::Commerce
