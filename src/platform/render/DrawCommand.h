#pragma once

#include "platform/render/Color.h"
#include "platform/render/PixelRect.h"
#include "platform/render/TextureId.h"
#include "platform/scene/Vector2.h"

#include <cmath>

namespace Quillaby::Platform::Render
{

// One textured quad in screen pixels (origin top-left, y down): the part
// `Source` of `Texture` stretched to `Size`, centred on `Centre` and turned
// `Rotation` degrees clockwise about it, tinted by `Tint` (its alpha is the
// opacity). An opaque quad (every source pixel opaque, the tint too) is
// copied without blending.
struct DrawCommand
{
    TextureId Texture;
    PixelRect Source;
    Vector2 Centre;
    Vector2 Size;
    float Rotation = 0.0f;
    Color Tint;
    bool Opaque = false;

    // Opaque, unturned and over every pixel of a screen of that size.
    bool Covers(float width, float height) const
    {
        return Opaque && Rotation == 0.0f && Tint.A >= 1.0f && Centre.X - Size.X * 0.5f <= 0.0f &&
               Centre.Y - Size.Y * 0.5f <= 0.0f && Centre.X + Size.X * 0.5f >= width &&
               Centre.Y + Size.Y * 0.5f >= height;
    }

    // The unturned quad on whole pixels, each edge at the nearest pixel
    // boundary: the pixels whose centres it covers, as a GPU fills it. A
    // software renderer cuts a fractional edge down instead, which leaves a
    // pixel's gap between neighbours sharing an edge (tiled pictures).
    PixelRect SnappedToPixels() const
    {
        const auto edge = [](float at) { return int(std::floor(at + 0.5f)); };
        const int left = edge(Centre.X - Size.X * 0.5f);
        const int top = edge(Centre.Y - Size.Y * 0.5f);
        return {left, top, edge(Centre.X + Size.X * 0.5f) - left,
                edge(Centre.Y + Size.Y * 0.5f) - top};
    }

    friend constexpr bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

} // namespace Quillaby::Platform::Render
