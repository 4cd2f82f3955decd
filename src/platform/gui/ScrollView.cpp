/*
 * Links pointer and wheel events to Motion, and Motion to the content's AnchoredPosition.Y. Sync
 * brings sizes and outside changes in, and WriteOffset puts the result out. writtenOffset
 * remembers the last value seen or written, which is how Sync tells an outside change from its
 * own.
 */
#include "platform/gui/ScrollView.h"

#include "platform/gui/RectTransform.h"
#include "platform/gui/UiSystem.h"
#include "platform/scene/Services.h"

namespace Quillaby::Platform::Gui
{

void ScrollView::Sync()
{
    auto* viewport = GetComponent<RectTransform>();
    if (!Content || !viewport)
        return;
    Motion.SetExtent(viewport->Size().Y, Content->Size().Y);
    float current = Content->Layout.AnchoredPosition.Y;
    if (current != writtenOffset)
        Motion.SetOffset(current);
    writtenOffset = current;
    // Waits for a viewport height, since without sizes there is no range to place the value in. It
    // comes after the outside offset and so wins over it.
    if (pendingNormalized && viewport->Size().Y > 0)
    {
        Motion.SetNormalizedPosition(*pendingNormalized);
        pendingNormalized.reset();
        WriteOffset();
    }
}

void ScrollView::WriteOffset()
{
    if (!Content)
        return;
    Content->Layout.AnchoredPosition.Y = Motion.Offset();
    writtenOffset = Motion.Offset();
}

float ScrollView::NormalizedPosition()
{
    Sync();
    return Motion.NormalizedPosition();
}

void ScrollView::SetNormalizedPosition(float normalized)
{
    pendingNormalized = normalized;
    Sync();
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    if (!Vertical)
        return;
    Sync();
    // Uses the press point, not the current one: pressed at y 300 and begun at 313, the first
    // OnDrag moves the content by 13.
    dragOriginY = event.PressPosition.Y;
    Motion.BeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    // OnBeginDrag starts no motion when Vertical is off, so the rest of that drag is ignored.
    if (!Motion.IsDragging())
        return;
    Motion.DragTo(event.Position.Y - dragOriginY);
    WriteOffset();
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    if (Motion.IsDragging())
        Motion.EndDrag();
}

void ScrollView::OnScroll(float wheelSteps)
{
    if (!Vertical)
        return;
    Sync();
    Motion.Wheel(wheelSteps);
    WriteOffset();
}

void ScrollView::Update(float deltaTime)
{
    Sync();
    // A drag already under way when Vertical is turned off still gets its steps.
    if (!Vertical && !Motion.IsDragging())
        return;
    Motion.Step(deltaTime);
    WriteOffset();
    if (Motion.IsMoving())
    {
        if (auto* system = GetServices().Find<UiSystem>())
            system->KeepAwake();
    }
}

} // namespace Quillaby::Platform::Gui
