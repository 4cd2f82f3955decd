#include "platform/engine/Window.h"
#include "platform/render/SdlRenderBackend.h"
#include "support/HeadlessWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace Quillaby::Platform
{
namespace
{

using Render::Color;
using Render::PixelRect;

// The colour the window's own surface, what the display was sent, shows at a point.
SDL_Color Shown(SDL_Window* window, int x, int y)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_Color color{};
    SDL_GetRGBA(pixel, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool IsColor(SDL_Color shown, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return shown.r == r && shown.g == g && shown.b == b;
}

class WindowSurface : public testing::Test
{
protected:
    void SetUp() override
    {
        window = Window::Open(HeadlessWindow("surface"));
        ASSERT_TRUE(window);
        backend = &window->Backend();
        ASSERT_TRUE(backend->IsSoftware());
        backend->Clear(Color{1.0f, 0.0f, 0.0f, 1.0f});
        backend->Present();
    }

    std::unique_ptr<Window> window;
    Render::SdlRenderBackend* backend = nullptr;
};

// A frame that redraws a region alone sends that region, and the window keeps
// the last frame's pixels around it.
TEST_F(WindowSurface, ShowsARegionRedrawnOverTheLastFrame)
{
    ASSERT_TRUE(backend->KeepsFrame());
    backend->ClearRegion(Color{0.0f, 0.0f, 1.0f, 1.0f}, PixelRect{40, 30, 20, 10});
    backend->Present();

    struct Point
    {
        int X;
        int Y;
        bool Redrawn;
    };
    for (const Point point : {Point{40, 30, true}, Point{59, 39, true}, Point{39, 30, false},
                              Point{60, 39, false}, Point{50, 40, false}, Point{0, 0, false}})
    {
        const SDL_Color shown = Shown(window->Handle(), point.X, point.Y);
        EXPECT_TRUE(point.Redrawn ? IsColor(shown, 0, 0, 255) : IsColor(shown, 255, 0, 0))
            << point.X << "," << point.Y << " shows " << int(shown.r) << " " << int(shown.g) << " "
            << int(shown.b);
    }
    EXPECT_TRUE(backend->KeepsFrame());
}

// A resized window lost its pixels: the next frame must be drawn whole.
TEST_F(WindowSurface, KeepsNoFrameAfterAResize)
{
    SDL_SetWindowSize(window->Handle(), 400, 300);
    SDL_PumpEvents();
    EXPECT_FALSE(backend->KeepsFrame());
    backend->Clear(Color{0.0f, 1.0f, 0.0f, 1.0f});
    backend->Present();
    EXPECT_TRUE(backend->KeepsFrame());
    EXPECT_TRUE(IsColor(Shown(window->Handle(), 399, 299), 0, 255, 0));
}

} // namespace
} // namespace Quillaby::Platform
