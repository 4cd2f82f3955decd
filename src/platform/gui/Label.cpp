/*
 * Draws text through a cached texture. Request describes the picture needed at the current scale,
 * Refresh rasterises it again only if that description or the backend differs from the last one,
 * and Paint aligns the texture in the rectangle. TextToRasterise makes the same comparison without
 * changing anything, so it can tell beforehand what Paint will need.
 */
#include "platform/gui/Label.h"

#include "platform/gui/ITextRasterizer.h"
#include "platform/gui/UiPaint.h"
#include "platform/render/IRenderBackend.h"

#include <cmath>

namespace Quillaby::Platform::Gui
{

TextRequest Label::Request(const UiPaint& paint) const
{
    TextRequest request;
    request.Text = text;
    request.PixelSize = int(std::lround(FontSize * paint.Scale));
    request.Bold = Bold;
    request.Effect = Effect;
    request.EffectPixels =
        Effect == TextEffect::None ? 0 : int(std::lround(EffectSize * paint.Scale));
    // Paint multiplies the picture by ObjectScale, so the wrap width is divided by it: 300 screen
    // pixels at object scale 2 wrap at 150. Zero stands for no wrapping.
    request.WrapPixels = Wrap && paint.ObjectScale.X > 0
                             ? int(std::lround(paint.Screen.Size.X / paint.ObjectScale.X))
                             : 0;
    request.Alignment = Alignment;
    return request;
}

std::optional<TextRequest> Label::TextToRasterise(const UiPaint& paint) const
{
    TextRequest request = Request(paint);
    if (request.Text.empty() || (request == rendered && textureOwner == paint.Backend))
        return std::nullopt;
    return request;
}

void Label::Refresh(const UiPaint& paint)
{
    TextRequest request = Request(paint);
    if (request == rendered && textureOwner == paint.Backend)
        return;
    // Stored before rasterising, so an empty result is remembered too and not tried again on each
    // paint.
    rendered = request;
    // The old texture goes back to the backend that made it, so this must run before textureOwner
    // is replaced.
    if (textureOwner && !texture.IsNull())
        textureOwner->DestroyTexture(texture);
    texture = {};
    textureSize = {};
    textureOwner = paint.Backend;
    Render::Image image = paint.Text->Rasterize(request);
    ++renderCount;
    if (image.IsEmpty())
        return;
    texture = paint.Backend->CreateTexture(image);
    textureSize = {float(image.Width), float(image.Height)};
}

void Label::Paint(const UiPaint& paint)
{
    if (!paint.Text || !paint.Backend)
        return;
    Refresh(paint);
    if (texture.IsNull())
        return;
    const UiRect& area = paint.Screen;
    Vector2 size = ComponentProduct(textureSize, paint.ObjectScale);
    float x = area.Min.X;
    if (Alignment == TextAlignment::Center)
        x += (area.Size.X - size.X) * 0.5f;
    else if (Alignment == TextAlignment::Right)
        x += area.Size.X - size.X;
    float y = area.Min.Y + (area.Size.Y - size.Y) * 0.5f;
    // Unscaled text lands on whole pixels, so it stays sharp.
    if (size == textureSize)
    {
        // Centring can give half pixels: a 101 pixel picture in a 200 pixel area starts at 49.5.
        x = std::round(x);
        y = std::round(y);
    }
    Render::DrawCommand command;
    command.Texture = texture;
    command.Source = {0, 0, int(textureSize.X), int(textureSize.Y)};
    command.Size = size;
    command.Centre = {x + size.X * 0.5f, y + size.Y * 0.5f};
    command.Tint = DrawnColor(paint.Alpha);
    paint.Add(command);
}

void Label::OnDestroy()
{
    // The backend must still exist here if a texture is held, as the label keeps only a plain
    // pointer to it.
    if (textureOwner && !texture.IsNull())
        textureOwner->DestroyTexture(texture);
    texture = {};
}

} // namespace Quillaby::Platform::Gui
