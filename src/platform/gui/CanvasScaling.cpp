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
    float match = std::clamp(Match, 0.0f, 1.0f);
    float logWidth = std::log2(screenPixels.X / ReferenceResolution.X);
    float logHeight = std::log2(screenPixels.Y / ReferenceResolution.Y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace Quillaby::Platform::Gui
