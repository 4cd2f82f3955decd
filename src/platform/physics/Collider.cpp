/*
 * Brings a world point into the collider's local space for the shape's own test, and ties
 * registration in the physics world to being enabled.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Services.h"
#include "platform/scene/Transform.h"

namespace Quillaby::Platform::Physics
{

bool Collider::Contains(Vector2 worldPoint) const
{
    const Transform& transform = GetTransform();
    // A collapsed object covers no area (its inverse transform would map everything to 0).
    const Vector2 scale = transform.Scale();
    if (scale.X == 0.0f || scale.Y == 0.0f)
        return false;
    Vector3 local = transform.InverseTransformPoint({worldPoint.X, worldPoint.Y, 0.0f});
    return ContainsLocal(local.XY() - Offset);
}

void Collider::OnEnable()
{
    world = GetServices().Find<PhysicsWorld>();
    if (world)
        world->Register(*this);
}

// Unregisters from the world remembered by OnEnable rather than looking it up again; without one,
// there is nothing to undo.
void Collider::OnDisable()
{
    if (world)
        world->Unregister(*this);
    world = nullptr;
}

} // namespace Quillaby::Platform::Physics
