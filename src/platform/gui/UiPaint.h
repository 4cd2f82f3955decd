#pragma once

#include "platform/gui/UiRect.h"
#include "platform/render/DrawList.h"

#include <optional>

namespace Quillaby::Platform::Render
{
class IRenderBackend;
}

namespace Quillaby::Platform::Gui
{

class ITextRasterizer;

// What a graphic needs to add its quads to the frame. Screen is the graphic's
// rectangle in screen pixels (Min at the top-left, y down).
struct UiPaint
{
    Render::DrawList& List;
    Render::IRenderBackend* Backend = nullptr;
    ITextRasterizer* Text = nullptr;
    // A small white texture, tinted for images without a sprite.
    Render::TextureId White;
    int Layer = 0;
    int Order = 0;
    std::optional<Render::PixelRect> Clip;
    UiRect Screen;
    float Alpha = 1;
    // Screen pixels per canvas unit.
    float Scale = 1;
    // The player's text size: labels grow by it where their boxes have room.
    float TextScale = 1;
    // The product of the Transform scales down to the graphic (1 unless animated).
    Vector2 ObjectScale{1, 1};

    void Add(const Render::DrawCommand& command) const { List.Add(Layer, Order, command, Clip); }
};

} // namespace Quillaby::Platform::Gui
