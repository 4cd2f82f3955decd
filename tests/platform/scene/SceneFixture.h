#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby::Platform::Testing
{

// A scene without an engine: Frame() runs the behaviour and destroy stages.
class SceneFixture : public ::testing::Test
{
protected:
    void Frame()
    {
        scene.UpdateBehaviours(1.0f / 60.0f);
        scene.DestroyPending();
    }

    // The log since the last call.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    // Declared first: the scene's OnDestroy callbacks still write to it.
    std::vector<std::string> log;
    Services services;
    Scene scene{services, "Test"};
};

} // namespace Quillaby::Platform::Testing
