#pragma once

#include "platform/render/Camera.h"
#include "platform/render/IRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace Quillaby::Platform::Render
{

// A scene whose renderer draws through `backend`, with a main camera at the origin.
struct RenderFixture
{
    explicit RenderFixture(IRenderBackend& backend, float orthographicSize = 5.0f)
        : renderer(backend)
    {
        services.Provide(renderer);
        camera = &scene.CreateObject("Camera").AddComponent<Camera>();
        camera->OrthographicSize = orthographicSize;
    }

    SpriteRenderer& AddSprite(const Sprite* sprite, Vector3 position, int order, int layer = 0)
    {
        GameObject& object = scene.CreateObject("Sprite");
        object.GetTransform().LocalPosition = position;
        return object.AddComponent<SpriteRenderer>(sprite, order, layer);
    }

    // Declared before the scene so they outlive the behaviours that use them.
    Services services;
    Renderer renderer;
    Scene scene{services};
    Camera* camera = nullptr;
};

} // namespace Quillaby::Platform::Render
