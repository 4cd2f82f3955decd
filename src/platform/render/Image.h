#pragma once

#include "platform/render/Color.h"

#include <cstdint>
#include <vector>

namespace Quillaby::Platform::Render
{

// Pixels in memory order R, G, B, A (straight alpha), rows top to bottom,
// no padding between rows: the form textures are made from.
struct Image
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;

    static Image Filled(int width, int height, Color color);

    bool IsEmpty() const { return Width == 0 || Height == 0; }
    std::uint8_t* PixelAt(int x, int y) { return &Rgba[std::size_t((y * Width + x) * 4)]; }
    const std::uint8_t* PixelAt(int x, int y) const
    {
        return &Rgba[std::size_t((y * Width + x) * 4)];
    }
    // A copy with `border` pixels around it that repeat the edge pixels, so
    // filtered sampling at the edge of an atlas cell never reads a neighbour.
    Image Extruded(int border) const;
};

} // namespace Quillaby::Platform::Render
