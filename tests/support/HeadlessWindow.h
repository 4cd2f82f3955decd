#pragma once

#include "platform/engine/WindowOptions.h"

#include <string>
#include <utility>

namespace Quillaby::Platform
{

// A small window on SDL's dummy driver, for tests of the window loop.
inline WindowOptions HeadlessWindow(std::string title)
{
    WindowOptions options;
    options.Width = 320;
    options.Height = 240;
    options.Title = std::move(title);
    options.Headless = true;
    return options;
}

} // namespace Quillaby::Platform
