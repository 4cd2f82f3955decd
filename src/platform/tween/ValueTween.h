#pragma once

#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"
#include "platform/tween/Tween.h"

namespace Quillaby::Platform
{

// A tween from a property's value at its start (after the delay) to `To`.
class ValueTween : public Tween
{
public:
    enum class Property
    {
        LocalPosition,
        Position,
        LocalScale,
        Float,
    };

    using Getter = SmallFunction<float()>;
    using Setter = SmallFunction<void(float)>;

    ValueTween(ObjectRef target, Property property, Vector3 to, float duration);
    // A float reached through a getter/setter pair (an image's opacity...).
    ValueTween(ObjectRef target, Getter getter, Setter setter, float to, float duration);

    float Duration() const override { return duration; }

protected:
    void Reset(ObjectRef newTarget) override;
    void Begin() override;
    void Apply(float time, float eased) override;

private:
    friend class Tweener;

    // Blank until aimed, for the Tweener's pool.
    explicit ValueTween(ObjectRef target) : Tween(std::move(target)) {}
    void Aim(Property value, Vector3 end, float seconds);
    void Aim(Getter read, Setter write, float end, float seconds);
    Vector3 Read() const;
    void Write(Vector3 value) const;

    Property property = Property::LocalPosition;
    Getter getter;
    Setter setter;
    Vector3 from;
    Vector3 to;
    float duration = 0.0f;
};

} // namespace Quillaby::Platform
