#pragma once

#include "platform/gui/Graphic.h"

namespace Quillaby::Platform::Render
{
struct Sprite;
}

namespace Quillaby::Platform::Gui
{

// A sprite (or, without one, a plain rectangle of Tint) stretched over the
// object's rectangle. FillAmount below 1 shows only that fraction from the
// left edge, cutting the sprite rather than squeezing it (progress bars).
// Cover keeps the sprite's proportions instead: it fills the rectangle and is
// cut evenly on the two sides that stick out (backgrounds on any screen shape).
class Image : public Graphic
{
public:
    const Render::Sprite* Sprite = nullptr;
    float FillAmount = 1;
    bool Cover = false;

    // Sizes the object's RectTransform to the sprite's own size in canvas units.
    void SetNativeSize();
    void Paint(const UiPaint& paint) override;
};

} // namespace Quillaby::Platform::Gui
