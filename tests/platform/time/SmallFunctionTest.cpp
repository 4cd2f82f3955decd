/*
 * Checks where a SmallFunction keeps its callable, who owns it after moves, and which sources
 * leave it empty. A counter of heap allocations shows the storage choice, and the use count of a
 * captured shared pointer shows when a stored callable is destroyed.
 */
#include "platform/time/SmallFunction.h"

#include "support/AllocationCounterOperators.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace Quillaby::Platform::Testing
{
namespace
{

using Quillaby::Testing::AllocationCounter;

int Answer()
{
    return 42;
}

TEST(SmallFunction, StoresSmallCapturesInPlaceAndBigOnesOnTheHeap)
{
    auto shared = std::make_shared<int>(7);
    const std::array<char, 64> padding{};
    // Created after make_shared, so that allocation stays out of the count.
    AllocationCounter allocations;
    SmallFunction<int(int)> small = [shared, a = shared.get(), b = shared.get()](int add)
    { return *a + *b - *shared + add; };
    EXPECT_EQ(allocations.Count(), 0) << "a 32-byte capture fits";
    SmallFunction<int(int)> big = [shared, padding](int add) { return *shared + padding[0] + add; };
    EXPECT_EQ(allocations.Count(), 1);

    EXPECT_EQ(small(1), 8);
    EXPECT_EQ(big(1), 8);
    EXPECT_EQ(shared.use_count(), 3);

    SmallFunction<int(int)> moved = std::move(small);
    big = std::move(moved);
    EXPECT_FALSE(small);
    EXPECT_FALSE(moved);
    // The call gives 7 + 2, so the small callable now sits where the big one was.
    EXPECT_EQ(big(2), 9);
    EXPECT_EQ(shared.use_count(), 2) << "the replaced callable was destroyed";
    big = nullptr;
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(SmallFunction, EmptyFunctionsStayEmpty)
{
    int (*none)() = nullptr;
    // A null pointer or empty std::function must convert to an empty wrapper, not to a stored
    // callable that fails when called.
    EXPECT_FALSE(SmallFunction<int()>(none));
    EXPECT_FALSE(SmallFunction<int()>(std::function<int()>()));
    EXPECT_FALSE(SmallFunction<int()>());
    EXPECT_EQ(SmallFunction<int()>(&Answer)(), 42);
    EXPECT_EQ(SmallFunction<int()>(std::function<int()>(&Answer))(), 42);
}

} // namespace
} // namespace Quillaby::Platform::Testing
