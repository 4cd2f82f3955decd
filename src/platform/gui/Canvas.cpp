/*
 * Keeps a canvas registered with the UiSystem while enabled and computes its scale and size.
 */
#include "platform/gui/Canvas.h"

#include "platform/gui/UiSystem.h"
#include "platform/scene/Services.h"

namespace Quillaby::Platform::Gui
{

void Canvas::Fit(Vector2 screenPixels)
{
    scale = Scaling.ScaleFor(screenPixels);
    // 2160x3840 pixels at scale 2 give 1080x1920 units; an empty screen falls back on the
    // reference.
    size = screenPixels.X > 0 && screenPixels.Y > 0 ? screenPixels * (1 / scale)
                                                    : Scaling.ReferenceResolution;
}

void Canvas::OnEnable()
{
    if (auto* system = GetServices().Find<UiSystem>())
        system->Register(*this);
}

void Canvas::OnDisable()
{
    if (auto* system = GetServices().Find<UiSystem>())
        system->Unregister(*this);
}

} // namespace Quillaby::Platform::Gui
