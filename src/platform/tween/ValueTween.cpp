/*
 * Moves one property of a target from its current value to a given end. Aim stores the goal, Begin
 * reads the start value when the delay is over, and Apply writes a blend of the two. All kinds
 * travel as a Vector3, so a plain float uses X alone.
 */
#include "platform/tween/ValueTween.h"

#include "platform/scene/GameObject.h"

namespace Quillaby::Platform
{

ValueTween::ValueTween(ObjectRef target, Property property, Vector3 to, float duration)
    : Tween(std::move(target))
{
    Aim(property, to, duration);
}

ValueTween::ValueTween(ObjectRef target, Getter getter, Setter setter, float to, float duration)
    : Tween(std::move(target))
{
    Aim(std::move(getter), std::move(setter), to, duration);
}

void ValueTween::Aim(Property value, Vector3 end, float seconds)
{
    property = value;
    to = end;
    duration = seconds;
}

void ValueTween::Aim(Getter read, Setter write, float end, float seconds)
{
    getter = std::move(read);
    setter = std::move(write);
    Aim(Property::Float, {end, 0.0f, 0.0f}, seconds);
}

// Property, end and duration keep their old values, so a reused tween must be aimed before it
// runs. Clearing the accessors releases what they captured.
void ValueTween::Reset(ObjectRef newTarget)
{
    Tween::Reset(std::move(newTarget));
    getter = nullptr;
    setter = nullptr;
}

void ValueTween::Begin()
{
    // Read this late so that changes made to the property during the delay count.
    from = Read();
}

void ValueTween::Apply(float, float eased)
{
    // From 2 to 10 with an eased progress of 0.25 writes 4.
    Write(from + (to - from) * eased);
}

Vector3 ValueTween::Read() const
{
    // Not checked for null: SetTime returns before Begin or Apply when the target is gone. This
    // holds for Float too, which does not use the transform.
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
