#pragma once

#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace Quillaby::Platform::Anim
{

// A scene drawn by a null backend, stepped at 60 frames a second.
struct AnimFixture
{
    AnimFixture() { services.Provide(renderer); }

    void StepSeconds(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            scene.UpdateBehaviours(1.0f / 60.0f);
    }

    Services services;
    Render::NullRenderBackend backend;
    Render::Renderer renderer{backend};
    Scene scene{services};
};

} // namespace Quillaby::Platform::Anim
