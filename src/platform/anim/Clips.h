#pragma once

#include "platform/anim/AnimationClip.h"

namespace Quillaby::Platform::Anim::Clips
{

// Back from wherever the object is to its rest pose.
AnimationClip Rest(float duration = 0.1f);
// Grows to `peak` times its size and settles back, then goes to "Idle".
AnimationClip ScalePop(float peak = 1.15f, float duration = 0.25f);
// Shrinks to `scale` and holds there until another state is played (a held button).
AnimationClip PressDown(float scale = 0.92f, float duration = 0.06f);
// Widens and flattens by `amount` and springs back, then goes to "Idle" (a landing).
AnimationClip Squash(float amount = 0.2f, float duration = 0.25f);
// Squeezes from side to side `shakes` times, fading out, then goes to "Idle"
// (a move that was refused).
AnimationClip Shake(float amount = 0.14f, float duration = 0.3f, int shakes = 3);
// Fades out while shrinking to `scale`, and holds there (a closing popup).
AnimationClip FadeAndShrink(float scale = 0.7f, float duration = 0.2f);

} // namespace Quillaby::Platform::Anim::Clips
