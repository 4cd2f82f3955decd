#pragma once

#include <compare>
#include <cstdint>

namespace Quillaby::Platform
{

// A duration in ticks of 100 nanoseconds. The parts (Hours, Minutes, Seconds)
// are those of a clock face: a span of 1 h 2 min 3 s has Minutes() 2, and the
// parts of a negative span are negative.
class TimeSpan
{
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    static constexpr TimeSpan FromSeconds(std::int64_t seconds)
    {
        return TimeSpan(seconds * TicksPerSecond);
    }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr double TotalSeconds() const { return double(ticks) / double(TicksPerSecond); }
    // Truncated toward zero: a span of 1.9 s has 1 whole second, one of -1.9 s has -1.
    constexpr std::int64_t WholeSeconds() const { return ticks / TicksPerSecond; }

    constexpr int Days() const { return int(ticks / TicksPerDay); }
    constexpr int Hours() const { return int(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return int(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return int(ticks / TicksPerSecond % 60); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b)
    {
        return TimeSpan(a.ticks + b.ticks);
    }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b)
    {
        return TimeSpan(a.ticks - b.ticks);
    }
    constexpr TimeSpan& operator+=(TimeSpan other)
    {
        ticks += other.ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other)
    {
        ticks -= other.ticks;
        return *this;
    }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ticks = 0;
};

} // namespace Quillaby::Platform
