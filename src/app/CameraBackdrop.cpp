/*
 * Centres the object on the main camera each frame and scales its sprite to fill the view, or
 * leaves it untouched without a camera, sprite or screen size.
 */
#include "app/CameraBackdrop.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace Quillaby
{

void CameraBackdrop::Update(float)
{
    const auto* camera = Platform::Render::Camera::Main(GetServices());
    const auto* renderer = GetComponent<Platform::Render::SpriteRenderer>();
    if (!camera || !renderer || !renderer->Sprite)
        return;
    const Platform::Render::PixelSize screen = camera->ScreenSize();
    if (screen.Width <= 0 || screen.Height <= 0)
        return;
    // OrthographicSize is half the view's height: 6.4 gives 12.8 units, and a width of 7.2 at 720
    // × 1280.
    const float height = 2.0f * camera->OrthographicSize;
    const float width = height * float(screen.Width) / float(screen.Height);
    const Platform::Vector2 size = renderer->Sprite->Size;
    Platform::Transform& transform = GetTransform();
    const Platform::Vector3 centre = camera->GetTransform().Position();
    transform.SetPosition({centre.X, centre.Y, transform.Position().Z});
    transform.LocalScale = {width / size.X, height / size.Y};
}

} // namespace Quillaby
