/*
 * Steps a tween through its delay, start, progress and completion. Advance, Complete and a parent
 * sequence all go through SetTime, which calls Begin once, then Apply, and the completion callback
 * last. A killed or completed tween ignores new times until Reset.
 */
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
    playback.ease = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    playback.delay = seconds;
    return *this;
}

Tween& Tween::OnComplete(SmallFunction<void()> callback)
{
    onComplete = std::move(callback);
    return *this;
}

void Tween::Complete()
{
    // The largest float passes the delay and reaches the end in one step, calling Begin first if
    // needed.
    SetTime(std::numeric_limits<float>::max());
}

void Tween::Reset(ObjectRef newTarget)
{
    target = std::move(newTarget);
    onComplete = nullptr;
    playback = {};
    Parent = nullptr;
    CreatedFrame = 0;
    Expired = false;
}

void Tween::SetTime(float time)
{
    if (IsFinished())
        return;
    if (!target.IsAlive())
    {
        playback.killed = true;
        return;
    }
    playback.elapsed = time;
    if (playback.elapsed + Tolerance < playback.delay)
        return;
    if (!playback.begun)
    {
        playback.begun = true;
        Begin();
    }
    const float length = Duration();
    const float local = std::max(0.0f, playback.elapsed - playback.delay);
    // A zero length counts as the end at once, so it is never divided by. With delay 0.5 and
    // length 2, time 1.5 gives local 1 and progress 0.5.
    const bool atEnd = local + Tolerance >= length;
    const float progress = atEnd ? 1.0f : local / length;
    Apply(atEnd ? length : local, Evaluate(playback.ease, progress));
    if (!atEnd || playback.killed)
        return;
    // Set first, so the callback sees a finished tween and cannot complete it again.
    playback.completed = true;
    if (onComplete)
        onComplete();
}

} // namespace Quillaby::Platform
