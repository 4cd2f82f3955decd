#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"

#include <functional>

namespace Quillaby::Platform
{

// Something that changes over time for a target object and may run a
// callback when it completes. It dies with its target: once the target is
// destroyed it stops without completing. The Tweener owns every tween; keep
// the reference only while building it.
class Tween
{
public:
    explicit Tween(ObjectRef target) : target(std::move(target)) {}
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetEase(Ease value);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> callback);

    // Stops at once, without completing.
    void Kill() { killed = true; }
    // Jumps to the end and completes (OnComplete runs).
    void Complete();

    bool IsFinished() const { return killed || completed; }
    bool IsComplete() const { return completed; }
    float Delay() const { return delay; }
    virtual float Duration() const = 0;
    const ObjectRef& Target() const { return target; }
    GameObject* TargetObject() const { return target.Get(); }

    // Moves to `time` seconds after the tween was started (its delay included).
    void SetTime(float time);
    void Advance(float deltaTime) { SetTime(elapsed + deltaTime); }

    // The sequence that drives this tween instead of the Tweener, if any.
    Tween* Parent = nullptr;
    int CreatedFrame = 0;
    // Set by the Tweener when the tween and every sequence above it are done.
    bool Expired = false;

protected:
    // At the end of the delay: read start values from the target.
    virtual void Begin() {}
    // `time` runs from 0 to Duration() after the delay; `eased` is its eased progress.
    virtual void Apply(float time, float eased) = 0;

private:
    ObjectRef target;
    std::function<void()> onComplete;
    Ease ease = DefaultEase;
    float delay = 0.0f;
    float elapsed = 0.0f;
    bool begun = false;
    bool completed = false;
    bool killed = false;
};

} // namespace Quillaby::Platform
