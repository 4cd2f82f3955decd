/*
 * Maps between world and screen around their centres, flipping Y.
 */
#include "platform/render/CameraView.h"

namespace Quillaby::Platform::Render
{

Vector2 CameraView::WorldToScreen(Vector2 world) const
{
    // On an 800 by 600 screen with scale 60 and Centre (0, 0), world (1, 1) lands at (460, 240).
    const float scale = PixelsPerUnit();
    return {float(Screen.Width) * 0.5f + (world.X - Centre.X) * scale,
            float(Screen.Height) * 0.5f - (world.Y - Centre.Y) * scale};
}

Vector2 CameraView::ScreenToWorld(Vector2 screen) const
{
    const float scale = PixelsPerUnit();
    return {Centre.X + (screen.X - float(Screen.Width) * 0.5f) / scale,
            Centre.Y - (screen.Y - float(Screen.Height) * 0.5f) / scale};
}

} // namespace Quillaby::Platform::Render
