#pragma once

#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"

namespace Quillaby::Platform
{

class GameObject;

// Placement of an object relative to its parent: scale first, then rotation
// (degrees, counter-clockwise about z), then translation. World values are
// computed through the parents on every call, so they are always current.
class Transform
{
public:
    explicit Transform(GameObject& owner) : owner(owner) {}

    Vector3 LocalPosition;
    float LocalRotation = 0.0f;
    Vector2 LocalScale{1.0f, 1.0f};

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // Component-wise product of the scales up the parents (exact without rotation).
    Vector2 Scale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    const Transform* ParentTransform() const;

    GameObject& owner;
};

} // namespace Quillaby::Platform
