/*
 * Lines up child rectangles in a row or column and can size the group to fit them. Along, Across
 * and Compose translate between X/Y and the group's axis, so one algorithm serves both directions.
 * FitSize and ArrangeChildren each collect the children anew before measuring them.
 */
#include "platform/gui/LayoutGroup.h"

#include "platform/gui/RectTransform.h"

namespace Quillaby::Platform::Gui
{
namespace
{

float Along(Vector2 v, LayoutAxis axis)
{
    return axis == LayoutAxis::Vertical ? v.Y : v.X;
}
float Across(Vector2 v, LayoutAxis axis)
{
    return axis == LayoutAxis::Vertical ? v.X : v.Y;
}

Vector2 Compose(float along, float across, LayoutAxis axis)
{
    return axis == LayoutAxis::Vertical ? Vector2{across, along} : Vector2{along, across};
}

} // namespace

void LayoutGroup::CollectChildren()
{
    children.clear();
    GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i)
    {
        GameObject& child = object.Child(i);
        auto* rect = child.GetComponent<RectTransform>();
        // Inactive and destroyed children take neither room nor spacing.
        if (rect && child.ActiveSelf() && !child.IsDestroyed())
            children.push_back(rect);
    }
}

float LayoutGroup::MainExtent() const
{
    float total = 0;
    for (const RectTransform* child : children)
        total += Along(child->Layout.SizeDelta, Axis);
    // Three children of 100 with spacing 10 need 320. The empty test matters because size() is
    // unsigned and 0 - 1 would wrap to a huge count.
    if (!children.empty())
        total += Spacing * float(children.size() - 1);
    return total;
}

// Sums the children's SizeDelta, so a nested group must be fitted before its parent for its new
// size to count.
void LayoutGroup::FitSize()
{
    auto* own = GetComponent<RectTransform>();
    if (!FitContent || !own)
        return;
    CollectChildren();
    float padding =
        Axis == LayoutAxis::Vertical ? PaddingTop + PaddingBottom : PaddingLeft + PaddingRight;
    Vector2& size = own->Layout.SizeDelta;
    (Axis == LayoutAxis::Vertical ? size.Y : size.X) = MainExtent() + padding;
}

void LayoutGroup::ArrangeChildren()
{
    auto* own = GetComponent<RectTransform>();
    if (!own)
        return;
    CollectChildren();
    // Positions relative to the object's bottom-left corner, y up.
    Vector2 innerMin{PaddingLeft, PaddingBottom};
    Vector2 innerSize =
        own->Size() - Vector2{PaddingLeft + PaddingRight, PaddingTop + PaddingBottom};
    bool vertical = Axis == LayoutAxis::Vertical;
    // Negative when the children need more room than there is; they then run past the padding.
    float free = Along(innerSize, Axis) - MainExtent();
    float alignAlong = Along(ChildAlignment, Axis);
    // Columns fill downwards from the top, rows rightwards from the left.
    float cursor = vertical ? innerMin.Y + innerSize.Y - free * (1 - alignAlong)
                            : innerMin.X + free * alignAlong;
    for (RectTransform* child : children)
    {
        RectLayout& layout = child->Layout;
        // Must come before `size` is read, so that placement uses the stretched extent.
        if (StretchCrossAxis)
            layout.SizeDelta =
                Compose(Along(layout.SizeDelta, Axis), Across(innerSize, Axis), Axis);
        Vector2 size = layout.SizeDelta;
        // In a column the cursor is the child's top edge. With inner height 500, children of 100
        // and 50, spacing 10 and alignment 1, it starts at 500 and the bottoms land at 400 and
        // 340.
        float along = vertical ? cursor - size.Y : cursor;
        cursor += vertical ? -(size.Y + Spacing) : size.X + Spacing;
        float across = Across(innerMin, Axis) + (Across(innerSize, Axis) - Across(size, Axis)) *
                                                    Across(ChildAlignment, Axis);
        Vector2 childMin = Compose(along, across, Axis);
        layout.AnchorMin = {0, 0};
        layout.AnchorMax = {0, 0};
        // The position is that of the pivot: a child 100 wide starting at 20 with pivot 0.5 gets
        // 70.
        layout.AnchoredPosition = childMin + ComponentProduct(size, layout.Pivot);
    }
}

} // namespace Quillaby::Platform::Gui
