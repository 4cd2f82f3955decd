#pragma once

#include "platform/time/Time.h"
#include "platform/util/IClock.h"

#include <cmath>
#include <cstdint>

namespace Quillaby::Sim
{

// The device's clock in a run: a start moment that game time moves on, and
// that a relaunch moves by the time the game stayed closed.
class SimClock final : public Platform::IClock
{
public:
    explicit SimClock(Platform::DateTime localStart) : start(localStart.ToUniversalTime()) {}

    Platform::DateTime UtcNow() const override
    {
        return start + Seconds(time ? time->TimeSinceStart() : 0.0);
    }

    // The game whose time moves the clock from now on; its time starts at 0.
    void Follow(const Platform::Time& gameTime) { time = &gameTime; }
    // The game closed: the clock stands at its last moment plus `seconds`.
    void Close(double seconds)
    {
        start = UtcNow() + Seconds(seconds);
        time = nullptr;
    }

private:
    static Platform::TimeSpan Seconds(double seconds)
    {
        return Platform::TimeSpan(
            std::int64_t(std::llround(seconds * double(Platform::TimeSpan::TicksPerSecond))));
    }

    Platform::DateTime start;
    const Platform::Time* time = nullptr;
};

} // namespace Quillaby::Sim
