#pragma once

#include "platform/util/IClock.h"

namespace Quillaby::Platform
{

// The device's real-time clock.
class SystemClock final : public IClock
{
public:
    DateTime UtcNow() const override;
};

} // namespace Quillaby::Platform
