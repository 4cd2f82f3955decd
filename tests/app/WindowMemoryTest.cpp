/*
 * Checks that a window's position, size and fullscreen flag survive being written to the
 * preferences and read back, and that an impossible stored size is answered with nothing.
 */
#include "app/WindowMemory.h"

#include "core/ProgressKeys.h"
#include "platform/prefs/InMemoryPrefs.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

namespace Keys = ProgressKeys;

TEST(WindowMemory, KeepsThePlaceAndGivesItBack)
{
    Platform::InMemoryPrefs prefs;
    EXPECT_FALSE(WindowMemory::Recall(prefs)) << "nothing kept yet";
    // The negative X must come back with its sign, as a window may stand left of the screen's
    // origin.
    WindowMemory::Remember(prefs, {-40, 30, {600, 1000}, true});
    const auto place = WindowMemory::Recall(prefs);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->X, -40);
    EXPECT_EQ(place->Y, 30);
    EXPECT_EQ(place->Size.Width, 600);
    EXPECT_EQ(place->Size.Height, 1000);
    EXPECT_TRUE(place->Fullscreen);
}

TEST(WindowMemory, ASizeNoWindowCanHaveIsForgotten)
{
    // One bad side is enough: a zero width, a negative height, then an oversized height.
    for (const auto& [width, height] : {std::pair{0, 800}, {600, -5}, {600, 100000}})
    {
        Platform::InMemoryPrefs prefs;
        prefs.SetInt(Keys::WindowWidth, width);
        prefs.SetInt(Keys::WindowHeight, height);
        EXPECT_FALSE(WindowMemory::Recall(prefs)) << width << "x" << height;
    }
}

} // namespace
} // namespace Quillaby
