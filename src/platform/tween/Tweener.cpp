/*
 * Creates tweens, advances them each frame and pools the finished ones. The factory calls go
 * through Add, which takes a spare or allocates, and puts the tween on the one list that Update
 * walks. Update advances only tweens without a parent, since a sequence drives its own children,
 * and then RecycleExpired moves whole finished trees to the spare lists. References stay valid
 * while the list grows, because it holds pointers.
 */
#include "platform/tween/Tweener.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Quillaby::Platform
{

// `spares` must hold only objects of type T, which the static_cast below relies on; RecycleExpired
// keeps the two pools apart by type.
template <class T> T& Tweener::Add(Spares& spares, GameObject& target)
{
    std::unique_ptr<Tween> tween;
    if (spares.empty())
        tween.reset(new T(ObjectRef{}));
    else
    {
        tween = std::move(spares.back());
        spares.pop_back();
    }
    tween->Reset(target.Ref());
    // Makes Update skip the tween for the rest of this frame, and lets Sequence::Place check that
    // both were made in the same one.
    tween->CreatedFrame = time.FrameCount();
    auto& added = static_cast<T&>(*tween);
    tweens.push_back(std::move(tween));
    return added;
}

ValueTween& Tweener::AddValue(GameObject& target, ValueTween::Property property, Vector3 to,
                              float duration)
{
    ValueTween& tween = Add<ValueTween>(spareValues, target);
    tween.Aim(property, to, duration);
    return tween;
}

ValueTween& Tweener::MoveLocal(GameObject& target, Vector3 to, float duration)
{
    return AddValue(target, ValueTween::Property::LocalPosition, to, duration);
}

ValueTween& Tweener::Move(GameObject& target, Vector3 to, float duration)
{
    return AddValue(target, ValueTween::Property::Position, to, duration);
}

ValueTween& Tweener::Scale(GameObject& target, Vector2 to, float duration)
{
    return AddValue(target, ValueTween::Property::LocalScale, {to.X, to.Y, 0.0f}, duration);
}

ValueTween& Tweener::To(GameObject& target, ValueTween::Getter getter, ValueTween::Setter setter,
                        float to, float duration)
{
    ValueTween& tween = Add<ValueTween>(spareValues, target);
    tween.Aim(std::move(getter), std::move(setter), to, duration);
    return tween;
}

Sequence& Tweener::CreateSequence(GameObject& target)
{
    return Add<Sequence>(spareSequences, target);
}

int Tweener::Kill(const GameObject& target, bool complete)
{
    int count = 0;
    // Indexed: completing may run callbacks that make new tweens.
    for (std::size_t i = 0; i < tweens.size(); ++i)
    {
        Tween& tween = *tweens[i];
        // Tweens inside a sequence are matched by their own target, separately from the sequence.
        if (tween.IsFinished() || tween.TargetObject() != &target)
            continue;
        ++count;
        if (complete)
            tween.Complete();
        tween.Kill();
    }
    return count;
}

bool Tweener::IsTweening(const GameObject& target) const
{
    return std::any_of(tweens.begin(), tweens.end(),
                       [&target](const auto& tween)
                       { return !tween->IsFinished() && tween->TargetObject() == &target; });
}

int Tweener::RunningCount() const
{
    return int(std::count_if(tweens.begin(), tweens.end(),
                             [](const auto& tween) {
                                 // A tween is marked killed only at its next step after the target
                                 // dies, so liveness is asked here too.
                                 return !tween->Parent && !tween->IsFinished() &&
                                        tween->Target().IsAlive();
                             }));
}

void Tweener::Update(float deltaTime)
{
    const int frame = time.FrameCount();
    for (std::size_t i = 0; i < tweens.size(); ++i)
    {
        Tween& tween = *tweens[i];
        // A callback may add tweens during this loop, which then reaches them; the frame check
        // holds them back until the next frame.
        if (!tween.Parent && tween.CreatedFrame < frame)
            tween.Advance(deltaTime);
    }
    // Only after the loop, since recycling shifts the list and resets tweens that callbacks above
    // may still be using.
    RecycleExpired();
}

void Tweener::RecycleExpired()
{
    // Marked first and recycled after: a child goes with its outermost
    // sequence, which points at it until then.
    for (auto& tween : tweens)
    {
        const Tween* top = tween.get();
        // A finished child stays while its outermost sequence runs, and an unfinished one goes
        // once that sequence is killed.
        while (top->Parent)
            top = top->Parent;
        tween->Expired = top->IsFinished();
    }
    // Compacted by hand, keeping the update order, since std::stable_partition
    // may allocate.
    std::size_t kept = 0;
    for (auto& tween : tweens)
    {
        if (!tween->Expired)
        {
            // For A, expired B, C: A swaps with itself, B leaves an empty slot, C swaps into it,
            // and the resize drops the tail.
            std::swap(tweens[kept++], tween);
            continue;
        }
        // Resetting now rather than at reuse releases the callbacks' captures while the tween
        // waits in the pool.
        tween->Reset({});
        const bool isSequence = dynamic_cast<const Sequence*>(tween.get()) != nullptr;
        (isSequence ? spareSequences : spareValues).push_back(std::move(tween));
    }
    tweens.resize(kept);
}

} // namespace Quillaby::Platform
