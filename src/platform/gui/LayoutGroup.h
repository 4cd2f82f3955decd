#pragma once

#include "platform/gui/LayoutAxis.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Vector2.h"

#include <vector>

namespace Quillaby::Platform::Gui
{

class RectTransform;

// Places the active children of its object in a row (left to right) or a
// column (top to bottom), each at its own SizeDelta, before they are laid out.
// ChildAlignment places the block inside the padded area: (0, 0) bottom-left,
// (0.5, 1) top centre. StretchCrossAxis makes every child as wide (column) or
// as tall (row) as the area; FitContent sizes the object itself along the axis
// to hold its children (scroll view content; its anchors must not stretch on
// that axis).
class LayoutGroup : public Behaviour
{
public:
    LayoutAxis Axis = LayoutAxis::Vertical;
    float Spacing = 0;
    float PaddingLeft = 0;
    float PaddingRight = 0;
    float PaddingTop = 0;
    float PaddingBottom = 0;
    Vector2 ChildAlignment{0.5f, 1};
    bool StretchCrossAxis = false;
    bool FitContent = false;

    // Called by the layout pass: FitSize before the object's own layout,
    // ArrangeChildren after it.
    void FitSize();
    void ArrangeChildren();

private:
    void CollectChildren();
    float MainExtent() const;

    std::vector<RectTransform*> children;
};

} // namespace Quillaby::Platform::Gui
