#pragma once

#include "platform/gui/RectLayout.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Gui
{

// The layout rectangle of a UI object. Each layout pass resolves Layout inside
// the parent's rectangle and writes the pivot's offset from the parent's pivot
// into the object's Transform.LocalPosition (canvas units), so transforms read
// true UI positions; a move made to LocalPosition from outside (a tween, game
// code) is taken back into AnchoredPosition by the next pass. The Transform's
// scale (a press animation) scales the drawn rectangle about the pivot.
class RectTransform : public Behaviour
{
public:
    RectLayout Layout;

    // Canvas units, y up, before any Transform scale; as of the last layout pass.
    UiRect Rect() const { return rect; }
    Vector2 Size() const { return rect.Size; }
    // Canvas units after the Transform scales of this object and its parents.
    UiRect DrawnRect() const;

    // Called by the layout pass with the parent's rectangle and pivot point.
    void ApplyLayout(const UiRect& parentRect, Vector2 parentPivot);
    Vector2 PivotPoint() const { return rect.PointAt(Layout.Pivot); }

private:
    UiRect rect;
    Vector2 writtenLocal;
    bool written = false;
};

} // namespace Quillaby::Platform::Gui
