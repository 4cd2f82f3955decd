/*
 * Converts the system clock's time since the Unix epoch to 100 ns ticks and adds the epoch's own
 * tick count to get a UTC DateTime.
 */
#include "platform/util/SystemClock.h"

#include <chrono>

namespace Quillaby::Platform
{

DateTime SystemClock::UtcNow() const
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTime::Kind::Utc);
}

} // namespace Quillaby::Platform
