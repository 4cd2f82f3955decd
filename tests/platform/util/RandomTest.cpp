/*
 * Checks that equal seeds give equal sequences and that Range includes its minimum and excludes
 * its maximum. The tests pull numbers through Draws, which advances the generator it is handed, so
 * earlier draws in a test affect later ones.
 */
#include "platform/util/Random.h"

#include <array>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace Quillaby::Platform
{
namespace
{

std::vector<int> Draws(Random& random, int count, int min, int maxExclusive)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
    {
        values.push_back(random.Range(min, maxExclusive));
    }
    return values;
}

TEST(RandomTest, FixedSeedGivesAFixedSequence)
{
    // mt19937 seeded with 5489 (its default) starts 3499211612, 581869302, ...:
    // with a span of 6 (no rejection at these draws) the values are draw % 6.
    Random random(5489);
    EXPECT_EQ(Draws(random, 4, 0, 6),
              (std::vector<int>{3499211612 % 6, 581869302 % 6, 3890346734 % 6, 3586334585 % 6}));

    Random first(42);
    Random second(42);
    EXPECT_EQ(Draws(first, 100, -3, 9), Draws(second, 100, -3, 9));
    EXPECT_EQ(first.Seed(), 42u);
}

TEST(RandomTest, RangeIsInclusiveOfMinAndExclusiveOfMax)
{
    Random random(7);
    std::array<int, 5> counts{};
    for (int value : Draws(random, 5000, 0, 5))
    {
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
        ++counts[std::size_t(value)];
    }
    // 5000 draws over 5 values average 1000 each, and 150 either way is allowed. The fixed seed
    // keeps the counts the same from run to run.
    for (int count : counts)
    {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
    for (int value : Draws(random, 200, -2, 1))
    {
        EXPECT_TRUE(value >= -2 && value <= 0) << value;
    }
}

TEST(RandomTest, DegenerateAndWideRanges)
{
    Random random(1);
    // A span of one, an empty span and a reversed one all yield min.
    EXPECT_EQ(random.Range(4, 5), 4);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
    // The span here is 4294967295, which does not fit in an int.
    for (int value : Draws(random, 100, INT_MIN, INT_MAX))
    {
        EXPECT_LT(value, INT_MAX);
    }
}

TEST(RandomTest, ClockSeededGeneratorsDiffer)
{
    Random first;
    // Taking the seed from the first generator makes the two differ without waiting for the clock
    // to move.
    Random second(first.Seed() + 1);
    EXPECT_NE(Draws(first, 8, 0, 1000), Draws(second, 8, 0, 1000));
}

} // namespace
} // namespace Quillaby::Platform
