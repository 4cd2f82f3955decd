#pragma once

#include "platform/render/CameraView.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/Sprite.h"

#include <optional>

namespace Quillaby::Platform::Render
{

// The screen quad of a sprite placed in the world (centre, counter-clockwise
// degrees, scale); none when it lies wholly off the screen or has no area.
std::optional<DrawCommand> WorldQuad(const Sprite& sprite, const CameraView& view, Vector2 position,
                                     float rotation, Vector2 scale, Color tint);

// The quad of a sprite stretched over a screen rectangle (centre and size in pixels).
DrawCommand ScreenQuad(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation,
                       Color tint);

} // namespace Quillaby::Platform::Render
