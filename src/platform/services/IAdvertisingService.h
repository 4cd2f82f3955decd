#pragma once

#include "platform/services/AdShowResult.h"

#include <functional>
#include <string>
#include <string_view>

namespace Quillaby::Platform::Commerce
{

// The platform's rewarded videos, shown by placement.
class IAdvertisingService
{
public:
    using ShowCallback = std::function<void(AdShowResult)>;

    virtual ~IAdvertisingService() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    // The callback, when given, runs once on the main thread on a later frame.
    virtual void Show(std::string_view placementId, ShowCallback onFinished) = 0;
};

} // namespace Quillaby::Platform::Commerce
