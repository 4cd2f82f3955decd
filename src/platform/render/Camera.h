#pragma once

#include "platform/render/CameraView.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Vector3.h"

namespace Quillaby::Platform::Render
{

class Renderer;

// An orthographic camera looking down the z axis from its object's position.
// The first one enabled in an engine becomes the renderer's main camera.
class Camera : public Behaviour
{
public:
    // Half the visible height, in world units.
    float OrthographicSize = 5.0f;

    // The main camera of the engine the services belong to; null when none.
    static Camera* Main(const Services& services);

    CameraView View() const;
    // Screen pixels (origin top-left) to world units; Z is the camera's.
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world) const;
    PixelSize ScreenSize() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Renderer& GetRenderer() const;
};

} // namespace Quillaby::Platform::Render
