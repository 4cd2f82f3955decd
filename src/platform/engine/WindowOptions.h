#pragma once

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
    // The size is the default, not asked for: it shrinks, keeping its shape,
    // to fit the display's usable area.
    bool FitDisplay = false;
};

} // namespace Quillaby::Platform
