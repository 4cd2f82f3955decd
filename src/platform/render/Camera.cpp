/*
 * Registers an enabled camera with the renderer while no main one is set, and converts coordinates
 * through a CameraView built afresh on each call from position, size and screen.
 */
#include "platform/render/Camera.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Services.h"

namespace Quillaby::Platform::Render
{

Camera* Camera::Main(const Services& services)
{
    // A missing renderer and an empty main slot both give null.
    const Renderer* renderer = services.Find<Renderer>();
    return renderer ? renderer->MainCamera() : nullptr;
}

CameraView Camera::View() const
{
    return {GetTransform().Position().XY(), OrthographicSize, ScreenSize()};
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const
{
    const Vector2 world = View().ScreenToWorld(screen);
    return {world.X, world.Y, GetTransform().Position().Z};
}

Vector2 Camera::WorldToScreen(Vector3 world) const
{
    return View().WorldToScreen(world.XY());
}

PixelSize Camera::ScreenSize() const
{
    return GetRenderer().ScreenSize();
}

void Camera::OnEnable()
{
    if (!GetRenderer().MainCamera())
        GetRenderer().SetMainCamera(this);
}

void Camera::OnDisable()
{
    // Only the main camera clears the slot; no other enabled camera is promoted here.
    if (GetRenderer().MainCamera() == this)
        GetRenderer().SetMainCamera(nullptr);
}

Renderer& Camera::GetRenderer() const
{
    return GetServices().Get<Renderer>();
}

} // namespace Quillaby::Platform::Render
