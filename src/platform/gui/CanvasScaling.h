#pragma once

#include "platform/scene/Vector2.h"

namespace Quillaby::Platform::Gui
{

// How canvas units map to screen pixels: a layout made for ReferenceResolution
// keeps its proportions on any screen. Match 0 fits the reference width, 1 the
// height; between them the two scales are blended in log space, so a screen
// twice as wide and half as tall as the reference at 0.5 keeps scale 1.
// Expand takes the smaller of the two scales instead: the whole reference
// stays on screen at any shape, with room to spare on one axis. With
// KeptHeight, a window too flat for the reference keeps only that many units
// of its height on screen (still the whole width), so what sits in the
// middle (a popup's card) grows with the window instead of shrinking to the
// reference's full height.
struct CanvasScaling
{
    Vector2 ReferenceResolution{1080, 1920};
    float Match = 0;
    bool Expand = false;
    // 0: the whole reference height.
    float KeptHeight = 0;

    float ScaleFor(Vector2 screenPixels) const;
    friend bool operator==(const CanvasScaling&, const CanvasScaling&) = default;
};

} // namespace Quillaby::Platform::Gui
