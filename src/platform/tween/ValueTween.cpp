#include "platform/tween/ValueTween.h"

#include "platform/scene/GameObject.h"

namespace Quillaby::Platform
{

ValueTween::ValueTween(ObjectRef target, Property property, Vector3 to, float duration)
    : Tween(std::move(target)), property(property), to(to), duration(duration)
{
}

ValueTween::ValueTween(ObjectRef target, std::function<float()> getter,
                       std::function<void(float)> setter, float to, float duration)
    : Tween(std::move(target)), property(Property::Float), getter(std::move(getter)),
      setter(std::move(setter)), to{to, 0.0f, 0.0f}, duration(duration)
{
}

void ValueTween::Begin()
{
    from = Read();
}

void ValueTween::Apply(float, float eased)
{
    Write(from + (to - from) * eased);
}

Vector3 ValueTween::Read() const
{
    const Transform& transform = TargetObject()->GetTransform();
    switch (property)
    {
    case Property::LocalPosition:
        return transform.LocalPosition;
    case Property::Position:
        return transform.Position();
    case Property::LocalScale:
        return {transform.LocalScale.X, transform.LocalScale.Y, 0.0f};
    case Property::Float:
        return {getter(), 0.0f, 0.0f};
    }
    return {};
}

void ValueTween::Write(Vector3 value) const
{
    Transform& transform = TargetObject()->GetTransform();
    switch (property)
    {
    case Property::LocalPosition:
        transform.LocalPosition = value;
        return;
    case Property::Position:
        transform.SetPosition(value);
        return;
    case Property::LocalScale:
        transform.LocalScale = value.XY();
        return;
    case Property::Float:
        setter(value.X);
        return;
    }
}

} // namespace Quillaby::Platform
