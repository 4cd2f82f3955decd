/*
 * Applies one operation to a new in-memory store for each row, with a maximum of five lives, and
 * reads back the number that was stored.
 */
#include "meta/LivesSystem.h"

#include "core/GameConfiguration.h"
#include "core/ProgressKeys.h"
#include "platform/prefs/InMemoryPrefs.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

TEST(LivesSystem, ChangesStayWithinZeroAndTheMaximum)
{
    struct Case
    {
        std::optional<int> stored;
        std::string operation;
        std::function<void(LivesSystem&)> apply;
        int lives;
    };
    const auto add = [](LivesSystem& lives) { lives.AddLife(); };
    const auto remove = [](LivesSystem& lives) { lives.RemoveLife(); };
    const auto refill = [](LivesSystem& lives) { lives.Refill(); };
    // The amount is far beyond a 32-bit int, so the row ends at 5 only if the sum is limited
    // before it is narrowed.
    const auto addMany = [](LivesSystem& lives) { lives.AddLives(1'000'000'000'000LL); };
    // The limits apply to the result and not to the stored value beforehand: 9 less one is 8 and
    // becomes 5, while -3 plus one is -2 and becomes 0. An absent count is taken as 0.
    const std::vector<Case> table{
        {std::nullopt, "add", add, 1},
        {4, "add", add, 5},
        {5, "add", add, 5},
        {std::nullopt, "remove", remove, 0},
        {3, "remove", remove, 2},
        {0, "remove", remove, 0},
        {2, "refill", refill, 5},
        {std::nullopt, "refill", refill, 5},
        {2, "add many", addMany, 5},
        {9, "remove", remove, 5},
        {-3, "add", add, 0},
    };
    for (const Case& c : table)
    {
        Platform::InMemoryPrefs prefs;
        GameConfiguration config;
        config.MaxLives = 5;
        if (c.stored)
            prefs.SetInt(ProgressKeys::NumLives, *c.stored);
        LivesSystem lives{prefs, config};
        c.apply(lives);
        // The default of -100 matches no row, so an operation that stores nothing fails.
        EXPECT_EQ(prefs.GetInt(ProgressKeys::NumLives, -100), c.lives)
            << c.operation << " on " << (c.stored ? std::to_string(*c.stored) : "absent");
    }
}

} // namespace
} // namespace Quillaby
