#pragma once

namespace Quillaby::Platform::Input
{

// A position on the screen in pixels, origin at the top-left corner.
struct ScreenPoint
{
    float X = 0.0f;
    float Y = 0.0f;

    friend constexpr bool operator==(ScreenPoint, ScreenPoint) = default;
};

} // namespace Quillaby::Platform::Input
