/*
 * Keeps a UI object's layout and its Transform in step. ApplyLayout takes in outside moves,
 * resolves the rectangle and writes the pivot offset back; DrawnRect reads the Transform, so it
 * also reflects scale.
 */
#include "platform/gui/RectTransform.h"

namespace Quillaby::Platform::Gui
{

UiRect RectTransform::DrawnRect() const
{
    const Transform& transform = GetTransform();
    Vector2 scale = transform.Scale();
    Vector2 size = ComponentProduct(rect.Size, scale);
    return {transform.Position().XY() - ComponentProduct(size, Layout.Pivot), size};
}

void RectTransform::ApplyLayout(const UiRect& parentRect, Vector2 parentPivot)
{
    Transform& transform = GetTransform();
    Vector2 local = transform.LocalPosition.XY();
    // Must run before LocalPosition is overwritten. If 10 was written and a tween made it 15,
    // AnchoredPosition gains 5. The first pass has nothing to compare with, so it ignores the
    // starting LocalPosition.
    if (written && local != writtenLocal)
        Layout.AnchoredPosition = Layout.AnchoredPosition + (local - writtenLocal);
    rect = Layout.Resolve(parentRect);
    writtenLocal = PivotPoint() - parentPivot;
    transform.LocalPosition = {writtenLocal.X, writtenLocal.Y, transform.LocalPosition.Z};
    written = true;
}

} // namespace Quillaby::Platform::Gui
