#pragma once

#include "platform/scene/Vector2.h"

namespace Quillaby::Platform::Gui
{

// The primary pointer as a handler sees it. Positions are in the canvas units
// of the handler's canvas (y up), comparable with RectTransform::DrawnRect().
struct PointerEvent
{
    Vector2 Position;
    Vector2 PressPosition;
    // Movement since the previous event of this press.
    Vector2 Delta;
};

} // namespace Quillaby::Platform::Gui
