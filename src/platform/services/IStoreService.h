#pragma once

#include "platform/services/IStoreListener.h"

#include <string>
#include <vector>

namespace Quillaby::Platform::Commerce
{

// The platform's store of consumable products (bought again and again).
class IStoreService
{
public:
    virtual ~IStoreService() = default;

    // Once per run. The listener must outlive the store; it hears OnInitialized
    // or OnInitializeFailed, then every purchase still waiting for its answer.
    virtual void Initialize(const std::vector<std::string>& productIds,
                            IStoreListener& listener) = 0;
};

} // namespace Quillaby::Platform::Commerce
