/*
 * Checks how a tick count splits into clock parts and totals, and how spans add, subtract, negate
 * and compare. One second is 10,000,000 ticks.
 */
#include "platform/util/TimeSpan.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform
{
namespace
{

struct PartsCase
{
    std::int64_t Ticks;
    int Days, Hours, Minutes, Seconds;
    std::int64_t WholeSeconds;
};

TEST(TimeSpanTest, PartsAreThoseOfAClockFace)
{
    // Parts are cut toward zero and carry the span's sign: 19,999,999 ticks is one short of two
    // seconds and reads as 1, and -61 seconds reads as -1 minute and -1 second. 90061 is 86400 +
    // 3600 + 60 + 1, so each part is 1.
    const PartsCase cases[] = {
        {TimeSpan::FromSeconds(3723).Ticks(), 0, 1, 2, 3, 3723},
        {TimeSpan::FromSeconds(600).Ticks(), 0, 0, 10, 0, 600},
        {TimeSpan::FromSeconds(3600).Ticks(), 0, 1, 0, 0, 3600},
        {TimeSpan::FromSeconds(90061).Ticks(), 1, 1, 1, 1, 90061},
        {19'999'999, 0, 0, 0, 1, 1},
        {-19'999'999, 0, 0, 0, -1, -1},
        {-TimeSpan::FromSeconds(61).Ticks(), 0, 0, -1, -1, -61},
    };
    for (const auto& c : cases)
    {
        const TimeSpan span(c.Ticks);
        EXPECT_EQ(span.Days(), c.Days) << c.Ticks;
        EXPECT_EQ(span.Hours(), c.Hours) << c.Ticks;
        EXPECT_EQ(span.Minutes(), c.Minutes) << c.Ticks;
        EXPECT_EQ(span.Seconds(), c.Seconds) << c.Ticks;
        EXPECT_EQ(span.WholeSeconds(), c.WholeSeconds) << c.Ticks;
    }
}

TEST(TimeSpanTest, ArithmeticAndTotals)
{
    auto span = TimeSpan::FromSeconds(600);
    span -= TimeSpan::FromSeconds(1);
    EXPECT_EQ(span.WholeSeconds(), 599);
    // 5,000,000 ticks is half a second, which TotalSeconds keeps: 599 + 0.5.
    EXPECT_DOUBLE_EQ((span + TimeSpan(5'000'000)).TotalSeconds(), 599.5);
    EXPECT_EQ(-span, TimeSpan() - span);
    EXPECT_LT(TimeSpan(-1), TimeSpan());
}

} // namespace
} // namespace Quillaby::Platform
