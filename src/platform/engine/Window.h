#pragma once

#include "platform/engine/WindowOptions.h"
#include "platform/render/PixelSize.h"
#include "platform/render/SdlRenderBackend.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

namespace Quillaby::Platform
{

// The SDL window with its renderer. Owns SDL's video subsystem: one Window at a time.
class Window
{
public:
    // Null, with a message on stderr, when there is no display or no renderer.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    // Sets what SDL reads from the environment when video starts. A thread
    // reading the environment while it grows can crash, so this comes before
    // any other thread starts; Open changes nothing it has set.
    static void PrepareEnvironment(const WindowOptions& options);
    // Tells the player in a message box, for a game that cannot start; does
    // nothing without a screen (SDL's dummy video driver), where nobody could
    // close the box.
    static void ShowError(const std::string& title, const std::string& message);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Render::SdlRenderBackend& Backend() { return *backend; }
    SDL_Window* Handle() const { return window; }
    bool IsHeadless() const { return headless; }
    Render::PixelSize PointSize() const;
    Render::PixelSize OutputSize() const { return backend->OutputSize(); }
    bool IsFullscreen() const;
    // The refresh rate of the display the window is on; 0 when unknown.
    int RefreshRate() const;
    // Between the desktop's fullscreen and a window of the last size.
    void ToggleFullscreen();
    // Follows the window's moves and sizes, and opens a gamepad when it is
    // plugged in (or found at start) and closes it when it goes, so its
    // buttons arrive as events.
    void Observe(const SDL_Event& event);
    // The last place the window had outside fullscreen, and whether it is
    // fullscreen now.
    WindowPlace Place() const;
    // Keeps the screen saver away (while a level is played) or lets it come.
    void HoldOffScreenSaver(bool hold);

private:
    Window(SDL_Window* window, bool headless) : window(window), headless(headless) {}
    void TrackControllers(const SDL_Event& event);
    void TrackPlace();

    SDL_Window* window;
    std::unique_ptr<Render::SdlRenderBackend> backend;
    std::vector<_SDL_GameController*> controllers;
    WindowPlace windowed;
    bool headless;
    bool screenSaverHeld = true;
};

} // namespace Quillaby::Platform
