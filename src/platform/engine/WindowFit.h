#pragma once

#include "platform/render/PixelSize.h"

namespace Quillaby::Platform
{

// Where a window opens on a display: its size and its top-left corner, in
// the display's points, and whether it fills the screen (a window's place
// remembered for the next run).
struct WindowPlace
{
    int X = 0;
    int Y = 0;
    Render::PixelSize Size;
    bool Fullscreen = false;
};

// The default window on a display whose usable area (without its panels) is
// `usable`, at (`usableX`, `usableY`): as wanted when it fits, else shrunk
// keeping its shape, with room above it for the title bar; centred in the
// usable area.
WindowPlace FitWindow(Render::PixelSize wanted, int usableX, int usableY, Render::PixelSize usable);

// What the title bar and the frame of a desktop window take, at most.
inline constexpr int WindowDecorationRoom = 48;

} // namespace Quillaby::Platform
