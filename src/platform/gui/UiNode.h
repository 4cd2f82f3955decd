#pragma once

#include "platform/gui/UiRect.h"

#include <optional>

namespace Quillaby::Platform::Gui
{

class Canvas;
class Graphic;

// One graphic of the frame, in drawing order, as the layout pass placed it.
// Rectangles are in screen pixels (Min at the top-left, y down).
struct UiNode
{
    Graphic* Target = nullptr;
    Canvas* Owner = nullptr;
    UiRect Screen;
    std::optional<UiRect> Clip;
    float Alpha = 1;
    Vector2 ObjectScale{1, 1};
    // False inside a CanvasGroup that lets the pointer through.
    bool BlocksPointer = true;

    bool IsHitBy(Vector2 screenPoint) const;
};

} // namespace Quillaby::Platform::Gui
