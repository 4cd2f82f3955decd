#pragma once

#include "platform/engine/WindowOptions.h"
#include "platform/render/PixelSize.h"
#include "platform/render/SdlRenderBackend.h"

#include <memory>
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
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Render::SdlRenderBackend& Backend() { return *backend; }
    SDL_Window* Handle() const { return window; }
    bool IsHeadless() const { return headless; }
    Render::PixelSize PointSize() const;
    Render::PixelSize OutputSize() const { return backend->OutputSize(); }
    bool IsFullscreen() const;
    // Between the desktop's fullscreen and a window of the last size.
    void ToggleFullscreen();
    // Opens a gamepad when it is plugged in (or found at start) and closes it
    // when it goes, so its buttons arrive as events.
    void TrackControllers(const SDL_Event& event);

private:
    Window(SDL_Window* window, bool headless) : window(window), headless(headless) {}

    SDL_Window* window;
    std::unique_ptr<Render::SdlRenderBackend> backend;
    std::vector<_SDL_GameController*> controllers;
    bool headless;
};

} // namespace Quillaby::Platform
