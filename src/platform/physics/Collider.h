#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Vector2.h"

#include <cstdint>

namespace Quillaby::Platform::Physics
{

class PhysicsWorld;

// A pickable area on its object, in the object's local units: it follows the
// object's world position, rotation and scale. While enabled on an active
// object it is registered with the PhysicsWorld of the object's Services.
class Collider : public Behaviour
{
public:
    int Layer = 0;
    Vector2 Offset;
    // Among colliders under one point, the higher order is on top; on a tie,
    // the one enabled later.
    int SortingOrder = 0;

    bool Contains(Vector2 worldPoint) const;

protected:
    // The point relative to the collider's centre, in the object's local units.
    virtual bool ContainsLocal(Vector2 local) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world = nullptr;
    std::uint64_t registration = 0;
};

} // namespace Quillaby::Platform::Physics
