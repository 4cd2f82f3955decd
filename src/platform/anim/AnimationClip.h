#pragma once

#include "platform/anim/AnimationPose.h"

#include <functional>
#include <string>

namespace Quillaby::Platform::Anim
{

// A small procedural animation. Sample gets the pose the clip started from
// and the progress t from 0 to 1. When it ends the animator enters state
// Next, or, when Next is empty, holds the last pose until told otherwise.
struct AnimationClip
{
    float Duration = 0.2f;
    std::function<AnimationPose(const AnimationPose& from, float t)> Sample;
    std::string Next;
};

} // namespace Quillaby::Platform::Anim
