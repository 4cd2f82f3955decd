#pragma once

#include "platform/engine/WindowOptions.h"
#include "platform/render/PixelSize.h"
#include "platform/render/SdlRenderBackend.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Quillaby::Platform
{

// The SDL window with its renderer. Owns SDL's video subsystem: one Window at a time.
class Window
{
public:
    // Null, with a message on stderr, when there is no display or no renderer.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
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

private:
    Window(SDL_Window* window, bool headless) : window(window), headless(headless) {}

    SDL_Window* window;
    std::unique_ptr<Render::SdlRenderBackend> backend;
    bool headless;
};

} // namespace Quillaby::Platform
