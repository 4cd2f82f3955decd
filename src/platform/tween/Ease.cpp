/*
 * Shapes linear progress into curves built mostly from a few ease-in functions: Out mirrors one,
 * InOut joins two half-size copies, and Evaluate clamps the input before choosing.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Quillaby::Platform
{

namespace
{

constexpr float BackOvershoot = 1.70158f;

// Four parabolas that meet at height 1. At t = 0.5 the second applies: 0.5 - 0.5455 squared, times
// 7.5625, is about 0.0156, and adding 0.75 gives about 0.766.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InOut(float t, float (*in)(float))
{
    // With InQuad, 0.25 gives 0.125 and 0.75 gives 0.875; both halves reach 0.5 in the middle.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InQuad(float t)
{
    return t * t;
}
float InCubic(float t)
{
    return t * t * t;
}
float InSine(float t)
{
    return 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f);
}
float InBack(float t)
{
    // Negative until t passes about 0.63, with a low of about -0.1 near 0.42.
    return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
}
float Out(float t, float (*in)(float))
{
    return 1.0f - in(1.0f - t);
}

} // namespace

float Evaluate(Ease ease, float progress)
{
    // The clamp bounds the input, not the result: InBack still dips below 0 and OutBack rises
    // above 1.
    const float t = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return InQuad(t);
    case Ease::OutQuad:
        return Out(t, InQuad);
    case Ease::InOutQuad:
        return InOut(t, InQuad);
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return Out(t, InCubic);
    case Ease::InOutCubic:
        return InOut(t, InCubic);
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return Out(t, InSine);
    case Ease::InOutSine:
        return InOut(t, InSine);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return Out(t, InBack);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

} // namespace Quillaby::Platform
