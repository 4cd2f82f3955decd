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

void Image::Paint(const UiPaint& paint)
{
    float fill = std::clamp(FillAmount, 0.0f, 1.0f);
    if (fill <= 0)
        return;
    Render::DrawCommand command;
    if (Sprite)
    {
        command.Texture = Sprite->Texture;
        command.Source = Sprite->Source;
        command.Source.Width = int(std::lround(Sprite->Source.Width * fill));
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
