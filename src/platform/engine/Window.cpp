#include "platform/engine/Window.h"

#include "platform/engine/WindowFit.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Quillaby::Platform
{

namespace
{

WindowPlace PlaceOf(const WindowOptions& options)
{
    const Render::PixelSize wanted{options.Width, options.Height};
    SDL_Rect usable;
    if (!options.FitDisplay || options.Headless || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted};
    return FitWindow(wanted, usable.x, usable.y, {usable.w, usable.h});
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options)
{
    if (options.Headless)
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    {
        std::fprintf(stderr, "window: cannot start SDL video: %s\n", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to a driver that shows nothing: a game
    // would run unseen for ever, holding the player's store.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool unseen =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (!options.Headless && unseen && !(asked && SDL_strcasecmp(asked, driver) == 0))
    {
        std::fprintf(stderr,
                     "window: no display to show a window on (SDL found only its "
                     "\"%s\" driver; is DISPLAY or WAYLAND_DISPLAY set?)\n",
                     driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.Headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    const WindowPlace place = PlaceOf(options);
    SDL_Window* handle = SDL_CreateWindow(options.Title.c_str(), place.X, place.Y, place.Size.Width,
                                          place.Size.Height, flags);
    if (!handle)
    {
        std::fprintf(stderr, "window: cannot open a %dx%d window: %s\n", options.Width,
                     options.Height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(handle, options.Headless));
    window->backend = Render::SdlRenderBackend::ForWindow(handle, options.Headless);
    if (!window->backend)
        return nullptr;
    return window;
}

void Window::ShowError(const std::string& title, const std::string& message)
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string_view(driver) == "dummy")
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

Window::~Window()
{
    backend.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

Render::PixelSize Window::PointSize() const
{
    Render::PixelSize size;
    SDL_GetWindowSize(window, &size.Width, &size.Height);
    return size;
}

} // namespace Quillaby::Platform
