#pragma once

namespace Quillaby::Platform
{

// Where a window stood and how large it was (in points), and whether it
// filled the screen: what a game remembers to open the same way next time.
struct WindowPlace
{
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Fullscreen = false;
};

} // namespace Quillaby::Platform
