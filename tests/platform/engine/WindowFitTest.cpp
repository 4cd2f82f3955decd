/*
 * Checks the size and position given to a portrait window on screens of various shapes.
 */
#include "platform/engine/WindowFit.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform
{
namespace
{

TEST(WindowFit, TheDefaultWindowShrinksKeepingItsShapeToFitTheUsableArea)
{
    constexpr Render::PixelSize Portrait{720, 1280};
    // Expected places leave 48 units above the window. At 1080p that allows a height of 1032,
    // hence a width of 1032 * 720 / 1280 = 580 rounded down, centred at (1920 - 580) / 2 = 670. An
    // empty area leaves the size alone.
    const struct
    {
        const char* Name;
        Render::PixelSize Usable;
        int UsableY;
        WindowPlace Expected;
    } cases[] = {
        // 1920x1200 with a 28-point top panel: the title bar below the panel.
        {"1920x1200 with a panel", {1920, 1172}, 28, {644, 76, {632, 1124}}},
        {"1080p", {1920, 1080}, 0, {670, 48, {580, 1032}}},
        {"a tall screen it fits on", {1440, 2560}, 0, {360, 664, Portrait}},
        {"a narrow one", {600, 2000}, 0, {0, 491, {600, 1066}}},
        {"no usable area", {0, 0}, 0, {-360, -616, Portrait}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const WindowPlace place = FitWindow(Portrait, 0, c.UsableY, c.Usable);
        EXPECT_EQ(place.Size, c.Expected.Size);
        EXPECT_EQ(place.X, c.Expected.X);
        EXPECT_EQ(place.Y, c.Expected.Y);
    }
}

} // namespace
} // namespace Quillaby::Platform
