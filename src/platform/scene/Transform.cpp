/*
 * Converts placements between an object's local space and the world by recursing up the parent
 * chain, with nothing cached. TransformPoint applies one level and hands the result to the parent;
 * InverseTransformPoint lets the parents undo their levels first, then undoes its own. The
 * position accessors build on these two.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace Quillaby::Platform
{

namespace
{

Vector2 Rotate(Vector2 v, float degrees)
{
    if (degrees == 0.0f)
        return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.X * c - v.Y * s, v.X * s + v.Y * c};
}

// A scale of 0 flattens its axis and has no inverse, so the result is 0 instead of infinity or
// NaN.
float SafeDivide(float value, float by)
{
    return by == 0.0f ? 0.0f : value / by;
}

} // namespace

const Transform* Transform::ParentTransform() const
{
    const GameObject* parent = owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const
{
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(LocalPosition) : LocalPosition;
}

void Transform::SetPosition(Vector3 world)
{
    const Transform* parent = ParentTransform();
    LocalPosition = parent ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const
{
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() + LocalRotation : LocalRotation;
}

void Transform::SetRotation(float worldDegrees)
{
    const Transform* parent = ParentTransform();
    // Under a parent turned 30 degrees, a world angle of 90 is stored as 60. Angles are not
    // wrapped to one turn.
    LocalRotation = parent ? worldDegrees - parent->Rotation() : worldDegrees;
}

Vector2 Transform::Scale() const
{
    const Transform* parent = ParentTransform();
    if (!parent)
        return LocalScale;
    const Vector2 above = parent->Scale();
    return {above.X * LocalScale.X, above.Y * LocalScale.Y};
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // With scale 2, rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2),
    // then (5, 2).
    const Vector2 turned = Rotate({local.X * LocalScale.X, local.Y * LocalScale.Y}, LocalRotation);
    const Vector3 inParent{turned.X + LocalPosition.X, turned.Y + LocalPosition.Y,
                           local.Z + LocalPosition.Z};
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Transform* parent = ParentTransform();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 offset = inParent - LocalPosition;
    // The steps of TransformPoint in reverse: (5, 2) becomes (0, 2), then (2, 0), then (1, 0).
    const Vector2 turned = Rotate(offset.XY(), -LocalRotation);
    return {SafeDivide(turned.X, LocalScale.X), SafeDivide(turned.Y, LocalScale.Y), offset.Z};
}

} // namespace Quillaby::Platform
