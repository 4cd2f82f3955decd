#pragma once

#include "platform/render/PixelSize.h"
#include "platform/scene/Vector2.h"

namespace Quillaby::Platform::Render
{

// An orthographic view: `OrthographicSize` world units from the centre to the
// top edge of a screen of `Screen` pixels. World y points up, screen y down.
struct CameraView
{
    Vector2 Centre;
    float OrthographicSize = 5.0f;
    PixelSize Screen{720, 1280};

    float PixelsPerUnit() const { return float(Screen.Height) / (2.0f * OrthographicSize); }
    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
};

} // namespace Quillaby::Platform::Render
