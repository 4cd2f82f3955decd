/*
 * Computes an element's rectangle from its parent's. Resolve sizes the element from the anchored
 * span plus SizeDelta, then hangs it by its pivot; Stretch and Pinned only fill in layouts for it.
 */
#include "platform/gui/RectLayout.h"

namespace Quillaby::Platform::Gui
{

UiRect RectLayout::Resolve(const UiRect& parent) const
{
    Vector2 low = parent.PointAt(AnchorMin);
    Vector2 high = parent.PointAt(AnchorMax);
    Vector2 size = high - low + SizeDelta;
    Vector2 reference = low + ComponentProduct(high - low, Pivot);
    Vector2 pivotPoint = reference + AnchoredPosition;
    return {pivotPoint - ComponentProduct(size, Pivot), size};
}

// The position offset relies on the default centred pivot. Left 30 and right 10 in a parent 200
// wide give SizeDelta.X -40 and offset 10, so the element spans 30 to 190.
RectLayout RectLayout::Stretch(float left, float bottom, float right, float top)
{
    RectLayout layout;
    layout.AnchorMin = {0, 0};
    layout.AnchorMax = {1, 1};
    layout.SizeDelta = {-(left + right), -(bottom + top)};
    layout.AnchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    return layout;
}

RectLayout RectLayout::Pinned(Vector2 anchor, Vector2 size, Vector2 position)
{
    RectLayout layout;
    layout.AnchorMin = anchor;
    layout.AnchorMax = anchor;
    layout.SizeDelta = size;
    layout.AnchoredPosition = position;
    return layout;
}

} // namespace Quillaby::Platform::Gui
