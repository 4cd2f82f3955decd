#pragma once

#include "platform/util/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillaby::Platform
{

// A date and time in ticks of 100 nanoseconds since 0001-01-01 00:00:00, from
// then up to 9999-12-31 23:59:59.9999999, either on the device's local clock or
// in UTC. The local time zone is the C library's (TZ); a program that changes
// TZ calls tzset() before the next conversion.
class DateTime
{
public:
    enum class Kind
    {
        Local,
        Utc,
    };

    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00:00, the C library's epoch.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // ticks must lie in 0..MaxTicks.
    DateTime(std::int64_t ticks, Kind kind);
    // A calendar date and time; the fields must form a valid one (month 1..12...).
    DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr Kind GetKind() const { return kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return int(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return int(ticks / TimeSpan::TicksPerSecond % 60); }

    // The same moment on the other clock; a result beyond the range is clamped
    // to it. Converting a time already of that kind returns it unchanged.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The 64-bit binary form: a local time has bit 63 set and bit 62 clear and
    // holds its UTC ticks in bits 0..61, plus 2^62 when they are negative (a
    // local time just after 0001-01-01 east of Greenwich); a UTC time has bit
    // 62 set and bit 63 clear. Values of local times are negative.
    std::int64_t ToBinary() const;
    // No value for a kind mark other than those two or ticks out of range.
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    // The binary form as decimal text, the form in which the progress store
    // keeps a date-time, and back. Parsing accepts exactly what ToBinaryText
    // writes (an optional '-' and digits); anything else gives no value.
    std::string ToBinaryText() const;
    static std::optional<DateTime> FromBinaryText(std::string_view text);

    // Results must stay within the range.
    friend DateTime operator+(DateTime time, TimeSpan span);
    friend DateTime operator-(DateTime time, TimeSpan span);
    // The difference of the ticks, as for two times of the same kind.
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks - b.ticks); }

    // Times compare by their ticks, whatever their kind.
    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

private:
    std::int64_t ticks = 0;
    Kind kind = Kind::Local;
};

} // namespace Quillaby::Platform
