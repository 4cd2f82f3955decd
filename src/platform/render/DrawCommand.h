#pragma once

#include "platform/render/Color.h"
#include "platform/render/PixelRect.h"
#include "platform/render/TextureId.h"
#include "platform/scene/Vector2.h"

namespace Quillaby::Platform::Render
{

// One textured quad in screen pixels (origin top-left, y down): the part
// `Source` of `Texture` stretched to `Size`, centred on `Centre` and turned
// `Rotation` degrees clockwise about it, tinted by `Tint` (its alpha is the
// opacity).
struct DrawCommand
{
    TextureId Texture;
    PixelRect Source;
    Vector2 Centre;
    Vector2 Size;
    float Rotation = 0.0f;
    Color Tint;

    friend constexpr bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

} // namespace Quillaby::Platform::Render
