/*
 * Turns sprites into draw commands. WorldQuad scales and places a sprite through the camera view,
 * drops what cannot be seen and passes the rest to ScreenQuad, which only packs values already in
 * pixels.
 */
#include "platform/render/QuadBuilder.h"

#include <cmath>

namespace Quillaby::Platform::Render
{

std::optional<DrawCommand> WorldQuad(const Sprite& sprite, const CameraView& view, Vector2 position,
                                     float rotation, Vector2 scale, Color tint)
{
    const float pixels = view.PixelsPerUnit();
    // The sign of the scale is dropped. At 128 pixels per unit, a sprite 1 unit wide with scale 2
    // or -2 becomes 256 pixels wide.
    const Vector2 size{std::fabs(sprite.Size.X * scale.X) * pixels,
                       std::fabs(sprite.Size.Y * scale.Y) * pixels};
    if (size.X <= 0.0f || size.Y <= 0.0f || tint.A <= 0.0f || sprite.Texture.IsNull())
        return std::nullopt;
    const Vector2 centre = view.WorldToScreen(position);
    // Half the diagonal bounds the quad whatever its rotation.
    const float reach = 0.5f * std::hypot(size.X, size.Y);
    if (centre.X + reach < 0.0f || centre.Y + reach < 0.0f ||
        centre.X - reach > float(view.Screen.Width) || centre.Y - reach > float(view.Screen.Height))
        return std::nullopt;
    // World angles run counter-clockwise and the command's clockwise, hence the minus.
    return ScreenQuad(sprite, centre, size, -rotation, tint);
}

DrawCommand ScreenQuad(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation,
                       Color tint)
{
    // `Opaque` is left at its default of false, so these quads are blended unless a caller sets
    // it.
    return {sprite.Texture, sprite.Source, centre, size, rotation, tint};
}

} // namespace Quillaby::Platform::Render
