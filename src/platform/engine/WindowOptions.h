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
};

} // namespace Quillaby::Platform
