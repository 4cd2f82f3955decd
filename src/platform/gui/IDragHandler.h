#pragma once

#include "platform/gui/PointerEvent.h"

namespace Quillaby::Platform::Gui
{

// A behaviour that follows a dragging pointer (scroll view, slider). A drag
// starts once the pointer has moved past the UiSystem's threshold, or at the
// press when DragsAtOnce; the nearest drag handler at or above the pressed
// graphic gets it, and a button under the pointer then loses its click.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;

    virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

} // namespace Quillaby::Platform::Gui
