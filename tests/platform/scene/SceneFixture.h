#pragma once

#include "platform/scene/RecordingFixture.h"
#include "platform/scene/Scene.h"

namespace Quillaby::Platform::Testing
{

// A scene without an engine: Frame() runs the behaviour and destroy stages.
class SceneFixture : public RecordingFixture
{
protected:
    void Frame()
    {
        scene.UpdateBehaviours(1.0f / 60.0f);
        scene.DestroyPending();
    }

    Scene scene{services, "Test"};
};

} // namespace Quillaby::Platform::Testing
