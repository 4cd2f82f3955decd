#pragma once

namespace Quillaby::Platform::Commerce
{

// Why the store did not complete a purchase; the numbers are the store's.
enum class PurchaseFailureReason
{
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

} // namespace Quillaby::Platform::Commerce
