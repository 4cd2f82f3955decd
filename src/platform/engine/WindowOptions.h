#pragma once

#include "platform/engine/WindowFit.h"

#include <optional>
#include <string>

namespace Quillaby::Platform
{

struct WindowOptions
{
    // In window points (pixels unless the screen is HiDPI).
    int Width = 720;
    int Height = 1280;
    std::string Title = "Quillaby";
    // No screen: SDL's dummy video driver and the software renderer (screenshots, CI).
    bool Headless = false;
    // The window class on X11 and the app id on Wayland: a desktop shell
    // matches the window with the menu entry of this name.
    std::string AppId = "org.quillaby.Quillaby";
    // An SVG drawn as the window's icon; empty or unreadable: SDL's own.
    std::string IconFile = {};
    // The place of an earlier run, taken when a display still shows all of
    // it (else Width x Height, centred).
    std::optional<WindowPlace> Remembered = {};
    // The size is the default, not asked for: it shrinks, keeping its shape,
    // to fit the display's usable area.
    bool FitDisplay = false;
};

} // namespace Quillaby::Platform
