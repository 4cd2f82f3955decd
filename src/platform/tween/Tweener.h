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
// default easing (OutQuad). Finished tweens are kept and reused, so once as
// many have run at a time as a frame needs, making tweens does not allocate.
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
    ValueTween& To(GameObject& target, ValueTween::Getter getter, ValueTween::Setter setter,
                   float to, float duration);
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
    using Spares = std::vector<std::unique_ptr<Tween>>;

    template <class T> T& Add(Spares& spares, GameObject& target);
    ValueTween& AddValue(GameObject& target, ValueTween::Property property, Vector3 to,
                         float duration);
    void RecycleExpired();

    const Time& time;
    std::vector<std::unique_ptr<Tween>> tweens;
    Spares spareValues;
    Spares spareSequences;
};

} // namespace Quillaby::Platform
