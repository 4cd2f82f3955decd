#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"

#include <memory>
#include <vector>

namespace Quillaby::Platform
{

class GameObject;
class Time;

// Makes and runs tweens, once per frame after the timed steps. A tween made
// in a frame starts moving in the next one. Every tween starts with the
// default easing (OutQuad).
class Tweener
{
public:
    explicit Tweener(const Time& time) : time(time) {}
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    ValueTween& MoveLocal(GameObject& target, Vector3 to, float duration);
    // Moves to a world position.
    ValueTween& Move(GameObject& target, Vector3 to, float duration);
    ValueTween& Scale(GameObject& target, Vector2 to, float duration);
    // Any float property; `target` is the object whose death ends the tween.
    ValueTween& To(GameObject& target, std::function<float()> getter,
                   std::function<void(float)> setter, float to, float duration);
    Sequence& CreateSequence(GameObject& target);

    // Ends every tween and sequence of `target`, completing them first when
    // asked; answers how many were running.
    int Kill(const GameObject& target, bool complete = false);
    bool IsTweening(const GameObject& target) const;
    // Running tweens and sequences (tweens inside a sequence not counted apart).
    int RunningCount() const;

    // The tween stage of the frame, called by the engine.
    void Update(float deltaTime);

private:
    template <class T> T& Add(std::unique_ptr<T> tween);

    const Time& time;
    std::vector<std::unique_ptr<Tween>> tweens;
};

} // namespace Quillaby::Platform
