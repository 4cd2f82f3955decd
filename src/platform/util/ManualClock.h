#pragma once

#include "platform/util/IClock.h"

namespace Quillaby::Platform
{

// A clock that stands still until it is set or advanced: for tests and tools.
class ManualClock final : public IClock
{
public:
    explicit ManualClock(DateTime utcNow) : utcNow(utcNow.ToUniversalTime()) {}

    DateTime UtcNow() const override { return utcNow; }

    void Set(DateTime time) { utcNow = time.ToUniversalTime(); }
    void Advance(TimeSpan span) { utcNow = utcNow + span; }

private:
    DateTime utcNow;
};

} // namespace Quillaby::Platform
