#include "platform/tween/Tweener.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Quillaby::Platform
{

template <class T> T& Tweener::Add(std::unique_ptr<T> tween)
{
    tween->CreatedFrame = time.FrameCount();
    T& added = *tween;
    tweens.push_back(std::move(tween));
    return added;
}

ValueTween& Tweener::MoveLocal(GameObject& target, Vector3 to, float duration)
{
    return Add(std::make_unique<ValueTween>(target.Ref(), ValueTween::Property::LocalPosition, to,
                                            duration));
}

ValueTween& Tweener::Move(GameObject& target, Vector3 to, float duration)
{
    return Add(
        std::make_unique<ValueTween>(target.Ref(), ValueTween::Property::Position, to, duration));
}

ValueTween& Tweener::Scale(GameObject& target, Vector2 to, float duration)
{
    return Add(std::make_unique<ValueTween>(target.Ref(), ValueTween::Property::LocalScale,
                                            Vector3{to.X, to.Y, 0.0f}, duration));
}

ValueTween& Tweener::To(GameObject& target, std::function<float()> getter,
                        std::function<void(float)> setter, float to, float duration)
{
    return Add(std::make_unique<ValueTween>(target.Ref(), std::move(getter), std::move(setter), to,
                                            duration));
}

Sequence& Tweener::CreateSequence(GameObject& target)
{
    return Add(std::make_unique<Sequence>(target.Ref()));
}

int Tweener::Kill(const GameObject& target, bool complete)
{
    int count = 0;
    // Indexed: completing may run callbacks that make new tweens.
    for (std::size_t i = 0; i < tweens.size(); ++i)
    {
        Tween& tween = *tweens[i];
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
        if (!tween.Parent && tween.CreatedFrame < frame)
            tween.Advance(deltaTime);
    }
    // Marked first and freed after: a child goes with its outermost sequence,
    // which points at it until then.
    for (auto& tween : tweens)
    {
        const Tween* top = tween.get();
        while (top->Parent)
            top = top->Parent;
        tween->Expired = top->IsFinished();
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->Expired; });
}

} // namespace Quillaby::Platform
