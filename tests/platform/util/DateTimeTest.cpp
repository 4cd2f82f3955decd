/*
 * Checks a date type that holds ticks plus a local or UTC kind: its calendar fields, arithmetic,
 * zone conversion, its 64-bit binary form and the clocks that produce it. Ticks of a local time
 * count wall-clock time, and the process time zone comes in when a value is converted or is
 * written to or read from binary. Tests therefore set a TimeZoneScope before such calls. The
 * binary tests go from exact values through round trips to the limits of decoding and to rejected
 * text.
 */
#include "platform/util/DateTime.h"

#include "platform/util/ManualClock.h"
#include "platform/util/SystemClock.h"
#include "platform/util/TimeZoneScope.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform
{
namespace
{

constexpr auto Local = DateTime::Kind::Local;
constexpr auto Utc = DateTime::Kind::Utc;
// In POSIX zone strings the number is what must be added to local time to get UTC, so its sign is
// the reverse of the usual notation: -2 here means UTC+2.
constexpr const char* PlusTwo = "<+02>-2";
constexpr const char* MinusFive = "<-05>5";
constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// Bit 63 marks a local time and bit 62 a UTC time. The shift is done unsigned because the result
// does not fit a positive signed value.
constexpr std::int64_t LocalMark = std::int64_t(std::uint64_t(1) << 63);
constexpr std::int64_t TwoTo62 = std::int64_t(1) << 62;
constexpr std::int64_t Hour = TimeSpan::TicksPerHour;

TEST(DateTimeTest, CalendarFieldsAndTicks)
{
    const DateTime start(1, 1, 1, 0, 0, 0, Local);
    const DateTime epoch(1970, 1, 1, 0, 0, 0, Utc);
    const DateTime leap(2024, 2, 29, 23, 59, 58, Local);

    EXPECT_EQ(start.Ticks(), 0);
    EXPECT_EQ(epoch.Ticks(), DateTime::UnixEpochTicks);
    // A second has 10,000,000 ticks, so the start of the last second lies 9,999,999 ticks before
    // the last tick.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, Utc).Ticks(), DateTime::MaxTicks - 9'999'999);
    EXPECT_EQ((leap.Year()), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 23);
    EXPECT_EQ(leap.Minute(), 59);
    EXPECT_EQ(leap.Second(), 58);
    // Two seconds carry through minute, hour, day and month, from February 29 to March 1.
    const auto next = leap + TimeSpan::FromSeconds(2);
    EXPECT_EQ(next.Month(), 3);
    EXPECT_EQ(next.Day(), 1);
    EXPECT_EQ(next.Hour(), 0);
}

TEST(DateTimeTest, ArithmeticAndComparison)
{
    const DateTime due(2026, 12, 23, 9, 30, 0, Local);
    const auto later = due + TimeSpan::FromSeconds(600);

    EXPECT_LT(due, later);
    EXPECT_EQ(later - due, TimeSpan::FromSeconds(600));
    EXPECT_EQ(later - TimeSpan::FromSeconds(600), due);
    EXPECT_EQ((due - later).WholeSeconds(), -600);
    EXPECT_EQ(later.Minute(), 40);
}

TEST(DateTimeTest, LocalAndUtcConvertThroughTheTimeZone)
{
    const TimeZoneScope zone(CentralEurope);
    const DateTime winter(2026, 12, 23, 9, 30, 0, Utc);
    const DateTime summer(2026, 7, 1, 10, 0, 0, Utc);

    // The zone is one hour ahead of UTC in winter and two in summer, so the offset must come from
    // the date being converted.
    EXPECT_EQ(winter.ToLocalTime().Hour(), 10);
    EXPECT_EQ(summer.ToLocalTime().Hour(), 12);
    EXPECT_EQ(winter.ToLocalTime().GetKind(), Local);
    EXPECT_EQ(DateTime(2026, 7, 1, 12, 0, 0, Local).ToUniversalTime(), summer);
    EXPECT_EQ(summer.ToUniversalTime(), summer);
}

TEST(DateTimeTest, ConversionClampsAtTheEndsOfTheRange)
{
    const TimeZoneScope zone(MinusFive);
    // At UTC-5 the first UTC tick would fall five hours before the range, and the last local tick
    // five hours past it in UTC. Both stop at the limit.
    EXPECT_EQ(DateTime(0, Utc).ToLocalTime().Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxTicks, Local).ToUniversalTime().Ticks(), DateTime::MaxTicks);
}

struct BinaryCase
{
    const char* Zone;
    DateTime Time;
    std::int64_t Binary;
};

TEST(DateTimeTest, BinaryFormOfLocalTimesHoldsUtcTicksUnderTheLocalMark)
{
    // The dates are built before any zone is set, which works because a local time keeps its
    // wall-clock ticks. In the second case 12:00 summer time is stored as 10:00 UTC.
    const BinaryCase cases[] = {
        {"UTC0", DateTime(2026, 12, 23, 9, 30, 0, Local), -8584035886854775808},
        {CentralEurope, DateTime(2026, 7, 1, 12, 0, 0, Local), -8584187068854775808},
        // One hour after the start of the range at UTC+2 is an hour before it in UTC.
        {PlusTwo, DateTime(1, 1, 1, 1, 0, 0, Local), -4611686054427387904},
        {"UTC0", DateTime(0, Local), LocalMark},
        {"UTC0", DateTime(0, Utc), TwoTo62},
    };
    for (const auto& [zoneName, time, binary] : cases)
    {
        const TimeZoneScope zone(zoneName);
        EXPECT_EQ(time.ToBinary(), binary) << zoneName;
        EXPECT_EQ(time.ToBinaryText(), std::to_string(binary)) << zoneName;
        const auto read = DateTime::FromBinary(binary);
        ASSERT_TRUE(read.has_value()) << zoneName;
        EXPECT_EQ(read->Ticks(), time.Ticks()) << zoneName;
        EXPECT_EQ(read->GetKind(), time.GetKind()) << zoneName;
    }
}

struct Moment
{
    const char* Zone;
    DateTime Time;
};

TEST(DateTimeTest, BinaryTextRoundTrip)
{
    // Chosen for the edges: local times whose UTC time lies before or after the range, the last
    // second before clocks go forward, an hour clear of the repeated one in October, and a single
    // tick beyond a whole second.
    const Moment moments[] = {
        {PlusTwo, DateTime(0, Local)},
        {PlusTwo, DateTime(1, 1, 1, 0, 0, 1, Local)},
        {MinusFive, DateTime(1, 1, 1, 5, 0, 0, Local)},
        {CentralEurope, DateTime(2026, 3, 29, 1, 59, 59, Local)},
        {CentralEurope, DateTime(2026, 10, 25, 4, 0, 0, Local)},
        {MinusFive, DateTime(DateTime::MaxTicks, Local)},
        {PlusTwo, DateTime(DateTime::MaxTicks, Local)},
        {"UTC0", DateTime(DateTime::MaxTicks, Utc)},
        {CentralEurope, DateTime(2026, 12, 23, 9, 30, 0, Local) + TimeSpan(1)},
    };
    for (const auto& [zoneName, time] : moments)
    {
        const TimeZoneScope zone(zoneName);
        const auto read = DateTime::FromBinaryText(time.ToBinaryText());
        ASSERT_TRUE(read.has_value()) << zoneName << " " << time.Ticks();
        EXPECT_EQ(read->Ticks(), time.Ticks()) << zoneName << " " << time.Ticks();
        EXPECT_EQ(read->GetKind(), time.GetKind());
    }
}

struct DecodeCase
{
    std::int64_t Bits; // bits 0..61 of a local time's binary form
    std::optional<std::int64_t> LocalTicks;
};

TEST(DateTimeTest, BitsAboveTwoTo62LessOneDayAreNegativeUtcTicks)
{
    const TimeZoneScope zone(PlusTwo);
    // At UTC+2 a decoded UTC count gains two hours. Bits of 2^62 minus one hour mean -1 h and so
    // 01:00 local, while one tick below -2 h ends before the range and gives no value.
    const DecodeCase cases[] = {
        {0, 2 * Hour},
        {TwoTo62 - Hour, Hour},
        {TwoTo62 - 2 * Hour, 0},
        {TwoTo62 - 2 * Hour - 1, std::nullopt},
        {TwoTo62 - TimeSpan::TicksPerDay + 1, std::nullopt},
        // Not above the limit, so read as a count far past the range.
        {TwoTo62 - TimeSpan::TicksPerDay, std::nullopt},
        {DateTime::MaxTicks - 2 * Hour, DateTime::MaxTicks},
        {DateTime::MaxTicks - 2 * Hour + 1, std::nullopt},
    };
    for (const auto& [bits, localTicks] : cases)
    {
        const auto read = DateTime::FromBinary(LocalMark | bits);
        // An assertion, because the value is read next and both sides must agree on whether there
        // is one.
        ASSERT_EQ(read.has_value(), localTicks.has_value()) << bits;
        if (read)
        {
            EXPECT_EQ(read->Ticks(), *localTicks) << bits;
            EXPECT_EQ(read->GetKind(), Local);
        }
    }
}

TEST(DateTimeTest, BadTextGivesNoValue)
{
    // The whole text must be one number: the digits used here are valid by themselves, so the
    // added letter or space is what gets them refused. Others overflow 64 bits or carry a wrong
    // kind mark.
    const std::string texts[] = {
        "",
        "abc",
        "-8584035886854775808x",
        " -8584035886854775808",
        "-8584035886854775808 ",
        "+1",
        "1.5",
        "-99999999999999999999",
        "0",                                              // no kind mark
        "-1",                                             // both marks
        std::to_string(TwoTo62 + DateTime::MaxTicks + 1), // UTC ticks past the range
    };
    for (const auto& text : texts)
    {
        EXPECT_FALSE(DateTime::FromBinaryText(text).has_value()) << '"' << text << '"';
    }
}

TEST(DateTimeTest, ClocksGiveUtcAndLocalNow)
{
    const TimeZoneScope zone(PlusTwo);
    // The clock is set in local time, so at UTC+2 its 9:00 must read as 7:00 UTC.
    ManualClock clock(DateTime(2026, 12, 23, 9, 0, 0, Local));
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 12, 23, 7, 0, 0, Utc));
    EXPECT_EQ(clock.Now(), DateTime(2026, 12, 23, 9, 0, 0, Local));
    EXPECT_EQ(clock.Now().GetKind(), Local);
    clock.Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(clock.Now(), DateTime(2026, 12, 23, 9, 1, 30, Local));

    const SystemClock system;
    const auto before = system.UtcNow();
    EXPECT_EQ(before.GetKind(), Utc);
    EXPECT_GE(before.Year(), 2024);
    EXPECT_LE(before, system.UtcNow());
    // Subtraction compares raw ticks whatever the kind, so local minus UTC shows the two-hour
    // offset. The extra 60 s allow for time passing between the readings.
    EXPECT_LT((system.Now() - before).TotalSeconds(), 2 * 3600 + 60);
}

} // namespace
} // namespace Quillaby::Platform
