/*
 * Checks the shuffle through the one generator that all ListShuffle calls share. Each test seeds
 * it first, so results do not depend on which tests ran before.
 */
#include "pools/ListShuffle.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Quillaby
{
namespace
{

TEST(ListShuffleTest, ShortListsStayAsTheyAreAndDrawNothing)
{
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{42}})
    {
        const std::vector<int> before = list;
        ListShuffle::Seed(9);
        ListShuffle::Shuffle(list);
        EXPECT_EQ(list, before);
        // The next number matches that of a fresh generator with the same seed only if the shuffle
        // drew none.
        Platform::Random fresh(9);
        EXPECT_EQ(ListShuffle::Rng().NextUInt32(), fresh.NextUInt32());
    }
}

TEST(ListShuffleTest, ShuffleIsAPermutationThatMovesElements)
{
    const std::vector<int> original{0, 1, 2, 3, 4};
    bool moved = false;
    // A fair shuffle of five may leave the order as it was (1 in 120), so one move in ten seeds is
    // enough.
    for (std::uint32_t seed = 1; seed <= 10; ++seed)
    {
        std::vector<int> list = original;
        ListShuffle::Seed(seed);
        ListShuffle::Shuffle(list);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), original.begin()));
        moved = moved || list != original;
    }
    EXPECT_TRUE(moved);
}

TEST(ListShuffleTest, TheSameSeedGivesTheSameOrder)
{
    std::vector<int> first{1, 2, 3, 4, 5, 6};
    std::vector<int> second = first;
    ListShuffle::Seed(11);
    ListShuffle::Shuffle(first);
    // The first shuffle advanced the shared generator, so it must be seeded again.
    ListShuffle::Seed(11);
    ListShuffle::Shuffle(second);
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace Quillaby
