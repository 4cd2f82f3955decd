#pragma once

#include "platform/gui/UiRect.h"

namespace Quillaby::Platform::Gui
{

// Where an element sits inside its parent's rectangle, in canvas units with y up.
// Anchors are fractions of the parent; equal anchors pin the element to one
// point and SizeDelta is its size, split anchors stretch it with the parent and
// SizeDelta is added to the anchored span. AnchoredPosition moves the pivot away
// from the point between the anchors that the pivot selects.
struct RectLayout
{
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 SizeDelta{100, 100};
    Vector2 AnchoredPosition;

    UiRect Resolve(const UiRect& parent) const;
    friend constexpr bool operator==(const RectLayout&, const RectLayout&) = default;

    // Fills the parent, inset by the given margins.
    static RectLayout Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // A fixed-size element pinned at one normalised point of the parent.
    static RectLayout Pinned(Vector2 anchor, Vector2 size, Vector2 position = {});
};

} // namespace Quillaby::Platform::Gui
