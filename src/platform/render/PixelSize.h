/*
 * Pairs a width and a height in whole pixels, zero by default.
 */
#pragma once

namespace Quillaby::Platform::Render
{

struct PixelSize
{
    int Width = 0;
    int Height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

} // namespace Quillaby::Platform::Render
