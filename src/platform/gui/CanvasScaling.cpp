/*
 * Turns a screen size into pixels per canvas unit, by fitting the whole reference or by blending
 * its width and height scales.
 */
#include "platform/gui/CanvasScaling.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Quillaby::Platform::Gui
{

float CanvasScaling::ScaleFor(Vector2 screenPixels) const
{
    assert(ReferenceResolution.X > 0 && ReferenceResolution.Y > 0 && "reference must be positive");
    if (screenPixels.X <= 0 || screenPixels.Y <= 0)
        return 1;
    const float byWidth = screenPixels.X / ReferenceResolution.X;
    const float byHeight = screenPixels.Y / ReferenceResolution.Y;
    if (Expand)
    {
        const float whole = std::min(byWidth, byHeight);
        // With KeptHeight 960 and a 1080 x 960 screen, the 1080 x 1920 reference gives whole 0.5,
        // which min(1, 1) raises to 1.
        return KeptHeight > 0 ? std::max(whole, std::min(byWidth, screenPixels.Y / KeptHeight))
                              : whole;
    }
    const float match = std::clamp(Match, 0.0f, 1.0f);
    const float logWidth = std::log2(byWidth);
    return std::exp2(logWidth + (std::log2(byHeight) - logWidth) * match);
}

} // namespace Quillaby::Platform::Gui
