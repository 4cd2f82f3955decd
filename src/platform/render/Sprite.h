#pragma once

#include "platform/render/PixelRect.h"
#include "platform/render/TextureId.h"
#include "platform/scene/Vector2.h"

#include <string>

namespace Quillaby::Platform::Render
{

// A picture in the atlas. Size is its bounds in world units (pivot at the
// centre): an SVG of 100 × 100 px is 1 × 1 unit (PixelsPerUnit). NativeSize is
// its size in reference pixels (density 1), a UI image's "native size". Texture and
// Source move when the atlas is rebuilt (a density change), so keep a pointer
// to the Sprite, never a copy of them.
struct Sprite
{
    static constexpr float PixelsPerUnit = 100.0f;

    std::string Name;
    Vector2 Size;
    Vector2 NativeSize;
    TextureId Texture;
    PixelRect Source;
};

} // namespace Quillaby::Platform::Render
