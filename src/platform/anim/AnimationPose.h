#pragma once

#include "platform/scene/Vector2.h"

namespace Quillaby::Platform::Anim
{

// What a clip changes, relative to the object at rest: its scale and the
// opacity of everything fadeable on it are multiplied by these.
struct AnimationPose
{
    Vector2 Scale{1.0f, 1.0f};
    float Opacity = 1.0f;

    static constexpr AnimationPose Rest() { return {}; }
    static constexpr AnimationPose Lerp(const AnimationPose& a, const AnimationPose& b, float t)
    {
        return {a.Scale + (b.Scale - a.Scale) * t, a.Opacity + (b.Opacity - a.Opacity) * t};
    }
    friend constexpr bool operator==(const AnimationPose&, const AnimationPose&) = default;
};

} // namespace Quillaby::Platform::Anim
