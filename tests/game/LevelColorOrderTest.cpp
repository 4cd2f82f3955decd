/*
 * Feeds TakeLevelColorOrder stored counts and entries, good and bad, and checks that the keys are
 * gone afterwards either way.
 */
#include "game/LevelColorOrder.h"

#include "platform/prefs/InMemoryPrefs.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

TEST(LevelColorOrder, TakesOnlyAnOrderInTheColourRangeAndAlwaysEmptiesTheStore)
{
    using C = ColorTileType;
    const struct
    {
        // Stored as given, so a case can claim more colours than it writes.
        int Count;
        std::vector<int> Entries;
        // Stored numbers count from zero, so {3, 0} gives Color4 and Color1. One bad entry, such
        // as 99, voids the whole order.
        std::vector<ColorTileType> Taken;
    } cases[] = {
        {2, {3, 0}, {C::Color4, C::Color1}},
        {2, {3, 99}, {}},
        {1, {-1}, {}},
        {7, {0, 1, 2, 3, 4, 5, 0}, {}},
        // Returns at once instead of visiting every position.
        {200'000'000, {0, 1}, {}},
        {-5, {0}, {}},
    };
    for (const auto& [count, entries, taken] : cases)
    {
        Platform::InMemoryPrefs prefs;
        prefs.SetInt("num_available_colors", count);
        for (std::size_t i = 0; i < entries.size(); ++i)
            prefs.SetInt("available_colors_" + std::to_string(i), entries[i]);

        EXPECT_EQ(TakeLevelColorOrder(prefs), taken) << count;
        EXPECT_FALSE(prefs.HasKey("num_available_colors"));
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_FALSE(prefs.HasKey("available_colors_" + std::to_string(i))) << i;
    }
}

} // namespace
} // namespace Quillaby
