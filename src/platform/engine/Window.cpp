#include "platform/engine/Window.h"

#include "platform/engine/WindowFit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Quillaby::Platform
{

namespace
{

constexpr int IconSize = 256;

// SDL reads the class from the environment when video starts; a value the
// user set is kept.
void NameTheWindowClass(const std::string& appId)
{
    if (appId.empty())
        return;
    setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
}

// True when one display's usable area (the screen less its panels) holds the
// whole of the place.
bool ADisplayShows(const WindowPlace& place)
{
    if (place.Size.Width <= 0 || place.Size.Height <= 0)
        return false;
    const SDL_Rect wanted{place.X, place.Y, place.Size.Width, place.Size.Height};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display)
    {
        SDL_Rect usable;
        SDL_Rect both;
        if (SDL_GetDisplayUsableBounds(display, &usable) == 0 &&
            SDL_IntersectRect(&wanted, &usable, &both) && SDL_RectEquals(&wanted, &both))
            return true;
    }
    return false;
}

void SetIcon(SDL_Window* window, const std::string& iconFile)
{
    if (iconFile.empty())
        return;
    SDL_RWops* file = SDL_RWFromFile(iconFile.c_str(), "rb");
    if (!file)
        return;
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, IconSize, IconSize);
    SDL_RWclose(file);
    if (!icon)
        return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

WindowPlace PlaceOf(const WindowOptions& options)
{
    const Render::PixelSize wanted{options.Width, options.Height};
    SDL_Rect usable;
    if (!options.FitDisplay || options.Headless || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted, false};
    return FitWindow(wanted, usable.x, usable.y, {usable.w, usable.h});
}

} // namespace

void Window::PrepareEnvironment(const WindowOptions& options)
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (options.Headless && (!driver || std::string_view(driver) != "dummy"))
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    NameTheWindowClass(options.AppId);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options)
{
    PrepareEnvironment(options);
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
    const bool remembered = options.Remembered && ADisplayShows(*options.Remembered);
    const WindowPlace place = remembered ? *options.Remembered : PlaceOf(options);
    SDL_Window* handle = SDL_CreateWindow(options.Title.c_str(), place.X, place.Y, place.Size.Width,
                                          place.Size.Height, flags);
    if (!handle)
    {
        std::fprintf(stderr, "window: cannot open a %dx%d window: %s\n", options.Width,
                     options.Height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return nullptr;
    }
    SetIcon(handle, options.IconFile);
    // Without gamepad support the game still plays by mouse and keyboard.
    if (!options.Headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "window: no gamepads: %s\n", SDL_GetError());
    std::unique_ptr<Window> window(new Window(handle, options.Headless));
    window->TrackPlace();
    if (remembered && place.Fullscreen)
        window->ToggleFullscreen();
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
    for (SDL_GameController* controller : controllers)
        SDL_GameControllerClose(controller);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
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

int Window::RefreshRate() const
{
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

bool Window::IsFullscreen() const
{
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::ToggleFullscreen()
{
    SDL_SetWindowFullscreen(window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Observe(const SDL_Event& event)
{
    TrackControllers(event);
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_MOVED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        TrackPlace();
}

void Window::TrackPlace()
{
    // A fullscreen window's place is the screen's; the window's own comes back after it.
    if (IsFullscreen())
        return;
    SDL_GetWindowPosition(window, &windowed.X, &windowed.Y);
    SDL_GetWindowSize(window, &windowed.Size.Width, &windowed.Size.Height);
}

WindowPlace Window::Place() const
{
    WindowPlace place = windowed;
    place.Fullscreen = IsFullscreen();
    return place;
}

void Window::HoldOffScreenSaver(bool hold)
{
    if (hold == screenSaverHeld)
        return;
    screenSaverHeld = hold;
    if (hold)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::TrackControllers(const SDL_Event& event)
{
    if (event.type == SDL_CONTROLLERDEVICEADDED)
    {
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
            controllers.push_back(controller);
        return;
    }
    if (event.type != SDL_CONTROLLERDEVICEREMOVED)
        return;
    SDL_GameController* gone = SDL_GameControllerFromInstanceID(event.cdevice.which);
    std::erase_if(controllers,
                  [gone](SDL_GameController* controller)
                  {
                      if (controller != gone)
                          return false;
                      SDL_GameControllerClose(controller);
                      return true;
                  });
}

} // namespace Quillaby::Platform
