/*
 * Draws text as one cached texture. Paint has Refresh compare a request built from the current
 * fields with the last one; a difference, or another backend, makes Fitted rasterise the text and
 * shrink or wrap it to the rectangle. Paint then aligns the texture and adds one draw command.
 * TextToRasterise makes the same comparison without changing anything, so a caller can learn which
 * text is due.
 */
#include "platform/gui/Label.h"

#include "platform/gui/ITextRasterizer.h"
#include "platform/gui/UiPaint.h"
#include "platform/render/IRenderBackend.h"

#include <algorithm>
#include <cmath>

namespace Quillaby::Platform::Gui
{

TextRequest Label::Request(const UiPaint& paint) const
{
    TextRequest request;
    request.Text = text;
    request.PixelSize = int(std::lround(FontSize * paint.Scale * paint.TextScale));
    request.Bold = Bold;
    request.Effect = Effect;
    request.EffectPixels =
        Effect == TextEffect::None ? 0 : int(std::lround(EffectSize * paint.Scale));
    // The object's scale is divided out because Paint applies it when drawing: an area 300 pixels
    // wide at scale 1.5 wraps at 200.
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
    // Holds the request as asked, not as Fitted shrinks it, or the next comparison would differ
    // and rasterise every frame. Set before the empty check, so empty text is not retried either.
    rendered = request;
    if (textureOwner && !texture.IsNull())
        textureOwner->DestroyTexture(texture);
    texture = {};
    textureSize = {};
    textureOwner = paint.Backend;
    Render::Image image = Fitted(paint, request);
    if (image.IsEmpty())
        return;
    texture = paint.Backend->CreateTexture(image);
    textureSize = {float(image.Width), float(image.Height)};
}

Render::Image Label::Rasterize(const UiPaint& paint, const TextRequest& request)
{
    ++renderCount;
    return paint.Text->Rasterize(request);
}

Render::Image Label::Fitted(const UiPaint& paint, TextRequest request)
{
    Render::Image image = Rasterize(paint, request);
    drawnPixelSize = request.PixelSize;
    if (image.IsEmpty() || paint.ObjectScale.X <= 0 || paint.ObjectScale.Y <= 0)
        return image;
    const Vector2 box{paint.Screen.Size.X / paint.ObjectScale.X,
                      paint.Screen.Size.Y / paint.ObjectScale.Y};
    const auto fits = [box](const Render::Image& made)
    { return float(made.Width) <= box.X + 0.5f && float(made.Height) <= box.Y + 0.5f; };
    const int floor =
        std::max(1, int(std::lround(FontSize * paint.Scale * std::min(MinFontScale, 1.0f))));
    // Glyphs do not scale exactly with the size: a few tries close in.
    for (int attempt = 0; attempt < 3 && !fits(image) && request.PixelSize > floor; ++attempt)
    {
        // For size 100 and an image 400 wide in a box of 300, with width the tighter side, 0.75 *
        // 0.98 gives size 73. The minus 1 below makes each try smaller, and floor ends the
        // shrinking.
        const float ratio =
            std::min(box.X / float(image.Width), box.Y / float(image.Height)) * 0.98f;
        request.PixelSize =
            std::max(floor, std::min(request.PixelSize - 1,
                                     int(std::floor(float(request.PixelSize) * ratio))));
        image = Rasterize(paint, request);
    }
    drawnPixelSize = request.PixelSize;
    if (fits(image) || request.WrapPixels > 0 || box.X < 1)
        return image;
    // Wraps at the size already shrunk to; if the block does not fit either, the single line is
    // kept and overflows.
    request.WrapPixels = int(box.X);
    Render::Image wrapped = Rasterize(paint, request);
    return fits(wrapped) ? wrapped : image;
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
        x = std::round(x);
        y = std::round(y);
    }
    drawnRect = {{x, y}, size};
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
    // Goes through the backend that made the texture, held as a plain pointer, so that backend
    // must still exist here.
    if (textureOwner && !texture.IsNull())
        textureOwner->DestroyTexture(texture);
    texture = {};
}

} // namespace Quillaby::Platform::Gui
