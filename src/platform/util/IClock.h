#pragma once

#include "platform/util/DateTime.h"

namespace Quillaby::Platform
{

// Where "now" comes from, so code that measures real time (life regeneration)
// can be driven by a test clock (ManualClock).
class IClock
{
public:
    virtual ~IClock() = default;

    virtual DateTime UtcNow() const = 0;

    DateTime Now() const { return UtcNow().ToLocalTime(); }
};

} // namespace Quillaby::Platform
