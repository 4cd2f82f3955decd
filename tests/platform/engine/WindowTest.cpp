#include "platform/engine/Window.h"

#include "support/HeadlessWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace Quillaby::Platform
{
namespace
{

// The first display's usable area, read with video started the way a window
// starts it.
SDL_Rect UsableArea()
{
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return usable;
}

struct PlaceCase
{
    const char* Name;
    // Relative to the usable area's top left.
    WindowPlace Remembered;
    bool Taken;
};

class RememberedPlace : public testing::TestWithParam<PlaceCase>
{
};

// A place the display still shows whole comes back; one off every display,
// or bigger than it, gives the default size.
TEST_P(RememberedPlace, IsTakenOnlyWhereADisplayShowsItWhole)
{
    const SDL_Rect usable = UsableArea();
    ASSERT_GT(usable.w, 200);
    WindowOptions options = HeadlessWindow("place");
    WindowPlace place = GetParam().Remembered;
    place.X += usable.x;
    place.Y += usable.y;
    if (place.Size.Width < 0)
        place.Size.Width = usable.w + 1;
    options.Remembered = place;

    auto window = Window::Open(options);
    ASSERT_TRUE(window);
    const WindowPlace opened = window->Place();
    if (GetParam().Taken)
    {
        EXPECT_EQ(opened.Size.Width, place.Size.Width);
        EXPECT_EQ(opened.Size.Height, place.Size.Height);
    }
    else
    {
        EXPECT_EQ(opened.Size.Width, options.Width);
        EXPECT_EQ(opened.Size.Height, options.Height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, RememberedPlace,
    testing::Values(PlaceCase{"Inside", {10, 20, {150, 100}}, true},
                    PlaceCase{"OffToTheRight", {100000, 20, {150, 100}}, false},
                    PlaceCase{"HalfOffTheTop", {10, -50, {150, 100}}, false},
                    PlaceCase{"WiderThanTheDisplay", {0, 0, {-1, 100}}, false}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.Name); });

TEST(WindowFullscreen, TogglesAndKeepsTheWindowedPlaceForNextTime)
{
    auto window = Window::Open(HeadlessWindow("fullscreen"));
    ASSERT_TRUE(window);
    const WindowPlace before = window->Place();
    EXPECT_FALSE(before.Fullscreen);
    window->ToggleFullscreen();
    const WindowPlace full = window->Place();
    EXPECT_TRUE(full.Fullscreen);
    EXPECT_EQ(full.Size.Width, before.Size.Width);
    EXPECT_EQ(full.Size.Height, before.Size.Height);
    window->ToggleFullscreen();
    EXPECT_FALSE(window->Place().Fullscreen);
}

} // namespace
} // namespace Quillaby::Platform
