#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/time/SmallFunction.h"
#include "platform/tween/Ease.h"

namespace Quillaby::Platform
{

// Something that changes over time for a target object and may run a
// callback when it completes. It dies with its target: once the target is
// destroyed it stops without completing. The Tweener owns every tween; keep
// the reference only while building it: a finished tween is reused.
class Tween
{
public:
    explicit Tween(ObjectRef target) : target(std::move(target)) {}
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetEase(Ease value);
    Tween& SetDelay(float seconds);
    // Small captures (up to 48 bytes) are stored without allocating.
    Tween& OnComplete(SmallFunction<void()> callback);

    // Stops at once, without completing.
    void Kill() { playback.killed = true; }
    // Jumps to the end and completes (OnComplete runs).
    void Complete();

    bool IsFinished() const { return playback.killed || playback.completed; }
    bool IsComplete() const { return playback.completed; }
    float Delay() const { return playback.delay; }
    virtual float Duration() const = 0;
    const ObjectRef& Target() const { return target; }
    GameObject* TargetObject() const { return target.Get(); }

    // Moves to `time` seconds after the tween was started (its delay included).
    void SetTime(float time);
    void Advance(float deltaTime) { SetTime(playback.elapsed + deltaTime); }

    // The sequence that drives this tween instead of the Tweener, if any.
    Tween* Parent = nullptr;
    int CreatedFrame = 0;
    // Set by the Tweener when the tween and every sequence above it are done.
    bool Expired = false;

protected:
    // Back to a new tween's state for `newTarget`, dropping callbacks but
    // keeping storage, so the Tweener can reuse it.
    virtual void Reset(ObjectRef newTarget);
    // At the end of the delay: read start values from the target.
    virtual void Begin() {}
    // `time` runs from 0 to Duration() after the delay; `eased` is its eased progress.
    virtual void Apply(float time, float eased) = 0;

private:
    friend class Tweener;

    struct Playback
    {
        Ease ease = DefaultEase;
        float delay = 0.0f;
        float elapsed = 0.0f;
        bool begun = false;
        bool completed = false;
        bool killed = false;
    };

    ObjectRef target;
    SmallFunction<void()> onComplete;
    Playback playback;
};

} // namespace Quillaby::Platform
