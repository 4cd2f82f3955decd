/*
 * Converts between tick counts, calendar dates, the local clock, UTC and a 64-bit stored form.
 * Calendar work goes through std::chrono, shifted from its 1970 epoch to year 1, while local
 * offsets come from the C library for the moment in question. A local time is stored as its UTC
 * ticks, so ToBinary and FromBinary both pass through the offset helpers. Conversions clamp to the
 * valid range, whereas parsing returns no value outside it.
 */
#include "platform/util/DateTime.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <chrono>
#include <ctime>

namespace Quillaby::Platform
{

namespace
{

// Comes to 719162 whole days.
constexpr std::int64_t DaysBeforeUnixEpoch = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
constexpr std::uint64_t LocalMark = std::uint64_t(1) << 63;
constexpr std::uint64_t UtcMark = std::uint64_t(1) << 62;
// MaxTicks is about 3.16e18 and this is about 4.61e18, so valid ticks never touch the two mark
// bits.
constexpr std::int64_t TicksCeiling = std::int64_t(1) << 62;
constexpr std::uint64_t TicksMask = UtcMark - 1;

bool InRange(std::int64_t ticks)
{
    return ticks >= 0 && ticks <= DateTime::MaxTicks;
}

// Rounds down for a positive divisor, where plain division rounds towards zero: half a second
// before 1970 belongs to second -1, not 0.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor)
{
    const auto quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

std::chrono::year_month_day CivilDate(std::int64_t ticks)
{
    const auto days = ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch;
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(days)));
}

// Seconds the local clock is ahead of UTC at a UTC moment, as the C library sees it.
std::int64_t UtcOffsetSeconds(std::int64_t utcTicks)
{
    const auto unixSeconds =
        std::time_t(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (!localtime_r(&unixSeconds, &local))
    {
        // With no answer from the C library, local time is treated as UTC.
        return 0;
    }
    return local.tm_gmtoff;
}

std::int64_t UtcToLocalTicks(std::int64_t utcTicks)
{
    return utcTicks + UtcOffsetSeconds(utcTicks) * TimeSpan::TicksPerSecond;
}

// Unclamped: a local time just after 0001-01-01 may lie before it in UTC. A
// local time skipped or repeated by a clock change maps to one of its readings.
std::int64_t LocalToUtcTicks(std::int64_t localTicks)
{
    // The offset is first looked up as if the local time were UTC, then again at the resulting
    // guess. Take a zone going from +1 to +2 hours at 01:00 UTC: local 01:30 that day first gets
    // +2, giving 23:30 the day before; the offset there is +1, so the answer is 00:30 UTC.
    const auto guess = localTicks - UtcOffsetSeconds(localTicks) * TimeSpan::TicksPerSecond;
    return localTicks - UtcOffsetSeconds(guess) * TimeSpan::TicksPerSecond;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, Kind kind) : ticks(ticks), kind(kind)
{
    // Checked only where asserts are enabled, so code with unbounded ticks has to clamp or test
    // them first, as the conversions and FromBinary do.
    assert(InRange(ticks) && "DateTime ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind)
    : kind(kind)
{
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    assert(date.ok() && year >= 1 && year <= 9999 && "invalid calendar date");
    assert(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           "invalid time of day");
    // The chrono count is negative before 1970: 0001-01-01 gives -719162, which the shift brings
    // to day 0.
    const auto days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
    ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
            minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

int DateTime::Year() const
{
    return int(CivilDate(ticks).year());
}

int DateTime::Month() const
{
    return int(unsigned(CivilDate(ticks).month()));
}

int DateTime::Day() const
{
    return int(unsigned(CivilDate(ticks).day()));
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind == Kind::Utc)
    {
        return *this;
    }
    // Local midnight on 0001-01-01 in a zone ahead of UTC falls below zero, which the constructor
    // does not accept.
    return DateTime(std::clamp(LocalToUtcTicks(ticks), std::int64_t(0), MaxTicks), Kind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (kind == Kind::Local)
    {
        return *this;
    }
    return DateTime(std::clamp(UtcToLocalTicks(ticks), std::int64_t(0), MaxTicks), Kind::Local);
}

std::int64_t DateTime::ToBinary() const
{
    if (kind == Kind::Utc)
    {
        return std::int64_t(std::uint64_t(ticks) | UtcMark);
    }
    // Left unclamped, unlike in ToUniversalTime, so that the first hours of year 1 can be read
    // back exactly.
    auto utcTicks = LocalToUtcTicks(ticks);
    if (utcTicks < 0)
    {
        // One hour below zero, -36,000,000,000 ticks, becomes 2^62 - 36,000,000,000, which fits in
        // bits 0..61.
        utcTicks += TicksCeiling;
    }
    return std::int64_t(std::uint64_t(utcTicks) | LocalMark);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary)
{
    const auto bits = std::uint64_t(binary);
    auto ticks = std::int64_t(bits & TicksMask);
    const auto mark = bits & ~TicksMask;
    if (mark == UtcMark)
    {
        return InRange(ticks) ? std::optional(DateTime(ticks, Kind::Utc)) : std::nullopt;
    }
    if (mark != LocalMark)
    {
        return std::nullopt;
    }
    // Undoes the wrap in ToBinary. Offsets are shorter than a day, so a wrapped value lies in the
    // last day below 2^62, far above the UTC ticks of a valid date.
    if (ticks > TicksCeiling - TimeSpan::TicksPerDay)
    {
        ticks -= TicksCeiling;
    }
    // Uses the reader's time zone, so a value written in another zone keeps its moment but may
    // show a different clock time.
    const auto localTicks = UtcToLocalTicks(ticks);
    return InRange(localTicks) ? std::optional(DateTime(localTicks, Kind::Local)) : std::nullopt;
}

std::string DateTime::ToBinaryText() const
{
    return std::to_string(ToBinary());
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text)
{
    std::int64_t binary = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, binary);
    // from_chars takes no leading space or '+' and reports overflow as an error; comparing `stop`
    // rejects trailing characters.
    if (text.empty() || error != std::errc() || stop != end)
    {
        return std::nullopt;
    }
    return FromBinary(binary);
}

// Moves the clock reading and keeps the kind, so adding an hour to a local time ignores any clock
// change in between.
DateTime operator+(DateTime time, TimeSpan span)
{
    return DateTime(time.ticks + span.Ticks(), time.kind);
}

DateTime operator-(DateTime time, TimeSpan span)
{
    return DateTime(time.ticks - span.Ticks(), time.kind);
}

} // namespace Quillaby::Platform
