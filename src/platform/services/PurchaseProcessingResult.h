#pragma once

namespace Quillaby::Platform::Commerce
{

// The listener's answer to a delivered purchase. Complete acknowledges it: the
// store forgets it. Pending keeps it, and the store delivers it again at the
// next start until it is acknowledged.
enum class PurchaseProcessingResult
{
    Complete,
    Pending,
};

} // namespace Quillaby::Platform::Commerce
