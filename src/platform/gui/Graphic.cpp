/*
 * Multiplies tint alpha, own opacity and inherited alpha, clamping the product to 0..1.
 */
#include "platform/gui/Graphic.h"

#include <algorithm>

namespace Quillaby::Platform::Gui
{

Render::Color Graphic::DrawnColor(float inheritedAlpha) const
{
    return Tint.WithAlpha(std::clamp(Tint.A * Opacity * inheritedAlpha, 0.0f, 1.0f));
}

} // namespace Quillaby::Platform::Gui
