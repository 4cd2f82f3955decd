#include "platform/tween/Tween.h"

#include <algorithm>
#include <limits>

namespace Quillaby::Platform
{

namespace
{

constexpr float Tolerance = 1e-5f;

} // namespace

Tween& Tween::SetEase(Ease value)
{
    ease = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    delay = seconds;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    onComplete = std::move(callback);
    return *this;
}

void Tween::Complete()
{
    SetTime(std::numeric_limits<float>::max());
}

void Tween::SetTime(float time)
{
    if (IsFinished())
        return;
    if (!target.IsAlive())
    {
        killed = true;
        return;
    }
    elapsed = time;
    if (elapsed + Tolerance < delay)
        return;
    if (!begun)
    {
        begun = true;
        Begin();
    }
    const float length = Duration();
    const float local = std::max(0.0f, elapsed - delay);
    const bool atEnd = local + Tolerance >= length;
    const float progress = atEnd ? 1.0f : local / length;
    Apply(atEnd ? length : local, Evaluate(ease, progress));
    if (!atEnd || killed)
        return;
    completed = true;
    if (onComplete)
        onComplete();
}

} // namespace Quillaby::Platform
