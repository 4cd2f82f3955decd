#pragma once

#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"
#include "platform/tween/Tween.h"

#include <functional>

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

    ValueTween(ObjectRef target, Property property, Vector3 to, float duration);
    // A float reached through a getter/setter pair (an image's opacity...).
    ValueTween(ObjectRef target, std::function<float()> getter, std::function<void(float)> setter,
               float to, float duration);

    float Duration() const override { return duration; }

protected:
    void Begin() override;
    void Apply(float time, float eased) override;

private:
    Vector3 Read() const;
    void Write(Vector3 value) const;

    Property property;
    std::function<float()> getter;
    std::function<void(float)> setter;
    Vector3 from;
    Vector3 to;
    float duration;
};

} // namespace Quillaby::Platform
