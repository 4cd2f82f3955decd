#pragma once

#include "platform/gui/PointerEvent.h"

namespace Quillaby::Platform::Gui
{

// A behaviour that takes presses: the UiSystem gives a press to the nearest
// handler at or above the topmost graphic under the pointer. Down and Up always
// come in pairs; Up also comes when a drag takes the press over (no Click then).
// Click follows Up when the release is over the same handler. A handler that is
// not interactable still takes the press (and ignores it), as a disabled button
// would.
class IPointerHandler
{
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& event) { static_cast<void>(event); }
    virtual void OnPointerUp(const PointerEvent& event) { static_cast<void>(event); }
    virtual void OnPointerClick(const PointerEvent& event) { static_cast<void>(event); }
};

} // namespace Quillaby::Platform::Gui
