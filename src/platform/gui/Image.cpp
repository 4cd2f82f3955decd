/*
 * Paints a sprite or a plain tinted rectangle as one draw command. The source area is chosen
 * first, cropped to the rectangle's shape for Cover, and then source and target are both cut to
 * the fill fraction.
 */
#include "platform/gui/Image.h"

#include "platform/gui/RectTransform.h"
#include "platform/gui/UiPaint.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Quillaby::Platform::Gui
{

void Image::SetNativeSize()
{
    auto* rect = GetComponent<RectTransform>();
    if (rect && Sprite)
        rect->Layout.SizeDelta = Sprite->NativeSize;
}

namespace
{

// The centred part of `source` with the proportions of `size`.
Render::PixelRect CoverSource(Render::PixelRect source, Vector2 size)
{
    // Guards the divisions below; an empty size or source is returned uncropped.
    if (size.X <= 0 || size.Y <= 0 || source.Width <= 0 || source.Height <= 0)
        return source;
    const float aspect = size.X / size.Y;
    // The target is wider than the source, so rows are cut: a 100x200 source for a square target
    // keeps 100 rows, starting 50 further down.
    if (aspect > float(source.Width) / float(source.Height))
    {
        const int height = int(std::lround(float(source.Width) / aspect));
        source.Y += (source.Height - height) / 2;
        source.Height = height;
    }
    else
    {
        const int width = int(std::lround(float(source.Height) * aspect));
        source.X += (source.Width - width) / 2;
        source.Width = width;
    }
    return source;
}

} // namespace

void Image::Paint(const UiPaint& paint)
{
    float fill = std::clamp(FillAmount, 0.0f, 1.0f);
    if (fill <= 0)
        return;
    Render::DrawCommand command;
    if (Sprite)
    {
        command.Texture = Sprite->Texture;
        command.Source = Cover ? CoverSource(Sprite->Source, paint.Screen.Size) : Sprite->Source;
        // Cut by the same fraction as the drawn width, so nothing is squeezed: a 200 pixel source
        // at 0.25 keeps its left 50.
        command.Source.Width = int(std::lround(float(command.Source.Width) * fill));
    }
    else
    {
        command.Texture = paint.White;
        command.Source = {1, 1, 1, 1};
    }
    Vector2 size{paint.Screen.Size.X * fill, paint.Screen.Size.Y};
    command.Size = size;
    command.Centre = paint.Screen.Min + size * 0.5f;
    command.Tint = DrawnColor(paint.Alpha);
    paint.Add(command);
}

} // namespace Quillaby::Platform::Gui
