/*
 * Steps a tweener by hand against a small scene: the clock advances first, then the tweens, then
 * pending destruction. Members are declared in the order they depend on each other, so the target
 * comes after its scene.
 */
#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Testing
{

class TweenFixture : public ::testing::Test
{
protected:
    void Frames(int count, float dt = 0.1f)
    {
        for (int i = 0; i < count; ++i)
        {
            time.BeginFrame(dt);
            tweener.Update(dt);
            scene.DestroyPending();
        }
    }

    float X() const { return target.GetTransform().LocalPosition.X; }

    Time time;
    Tweener tweener{time};
    Services services;
    Scene scene{services};
    GameObject& target = scene.CreateObject("Target");
};

} // namespace Quillaby::Platform::Testing
