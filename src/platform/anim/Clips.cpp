/*
 * Builds the stock clips as a duration, a sampling function of the starting pose and t in 0..1,
 * and the state to enter afterwards. Clips that blend from the starting pose can interrupt another
 * without a jump, while Squash and Shake ignore it and begin at rest size and full opacity. An
 * empty Next makes the last pose stay.
 */
#include "platform/anim/Clips.h"

#include <cmath>
#include <numbers>

namespace Quillaby::Platform::Anim::Clips
{
namespace
{

// Fast at first, slow at the end: t = 0.5 already gives 0.75.
float EaseOut(float t)
{
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// 0 at both ends and 1 in the middle, for there-and-back clips.
float Bump(float t)
{
    return std::sin(t * std::numbers::pi_v<float>);
}

} // namespace

AnimationClip Rest(float duration)
{
    return {duration,
            [](const AnimationPose& from, float t)
            { return AnimationPose::Lerp(from, AnimationPose::Rest(), EaseOut(t)); },
            {}};
}

AnimationClip ScalePop(float peak, float duration)
{
    return {duration,
            [peak](const AnimationPose& from, float t)
            {
                AnimationPose pose = AnimationPose::Lerp(from, AnimationPose::Rest(), EaseOut(t));
                // The bump multiplies the blend back to rest, so from rest a peak of 1.15 gives
                // 1.15 at t = 0.5 and 1 at the end.
                pose.Scale = pose.Scale * (1.0f + (peak - 1.0f) * Bump(t));
                return pose;
            },
            "Idle"};
}

AnimationClip PressDown(float scale, float duration)
{
    return {duration,
            [scale](const AnimationPose& from, float t) {
                return AnimationPose::Lerp(from, {{scale, scale}, 1.0f}, EaseOut(t));
            },
            {}};
}

AnimationClip Squash(float amount, float duration)
{
    return {duration,
            [amount](const AnimationPose&, float t)
            {
                // With amount 0.2 the middle of the clip is 1.2 wide and 0.8 high.
                const float bump = Bump(t);
                return AnimationPose{{1.0f + amount * bump, 1.0f - amount * bump}, 1.0f};
            },
            "Idle"};
}

AnimationClip Shake(float amount, float duration, int shakes)
{
    return {duration,
            [amount, shakes](const AnimationPose&, float t)
            {
                // The sine makes whole swings, so it starts and ends at 0 while (1 - t) shrinks
                // them. With amount 0.14 and 3 shakes, the first crest at t = 1/12 is about 0.128.
                const float swing = amount * (1.0f - t) *
                                    std::sin(2.0f * std::numbers::pi_v<float> * float(shakes) * t);
                return AnimationPose{{1.0f + swing, 1.0f - 0.5f * swing}, 1.0f};
            },
            "Idle"};
}

AnimationClip FadeAndShrink(float scale, float duration)
{
    return {duration,
            [scale](const AnimationPose& from, float t) {
                return AnimationPose::Lerp(from, {{scale, scale}, 0.0f}, EaseOut(t));
            },
            {}};
}

} // namespace Quillaby::Platform::Anim::Clips
