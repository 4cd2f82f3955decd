/*
 * Computes the overlap of two rectangles from their corners.
 */
#include "platform/gui/UiRect.h"

#include <algorithm>

namespace Quillaby::Platform::Gui
{

UiRect UiRect::Intersect(const UiRect& other) const
{
    Vector2 low{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)};
    Vector2 high{std::min(Max().X, other.Max().X), std::min(Max().Y, other.Max().Y)};
    // Disjoint rectangles would give a negative size; clamped to 0, the result contains no point.
    return {low, {std::max(0.0f, high.X - low.X), std::max(0.0f, high.Y - low.Y)}};
}

} // namespace Quillaby::Platform::Gui
