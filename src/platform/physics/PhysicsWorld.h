#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Quillaby::Platform::Physics
{

class Collider;

// The 2D picking world, one per engine in its Services. Colliders register
// themselves while enabled on active objects; the world does not own them.
class PhysicsWorld
{
public:
    static constexpr int HitBufferSize = 8;
    using HitBuffer = std::array<RaycastHit, HitBufferSize>;

    PhysicsWorld() { colliders.reserve(512); }

    PhysicsLayers& Layers() { return layers; }
    const PhysicsLayers& Layers() const { return layers; }

    // A ray from the point straight into the screen: every collider on a layer
    // of the mask that contains the point, topmost first (higher SortingOrder,
    // then the one enabled later), at most hits.size() of them. Returns the
    // count. Allocates nothing.
    int RaycastAll(Vector2 worldPoint, LayerMask mask, std::span<RaycastHit> hits) const;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    int ColliderCount() const { return int(colliders.size()); }

private:
    PhysicsLayers layers;
    std::vector<Collider*> colliders;
    std::uint64_t nextRegistration = 1;
};

} // namespace Quillaby::Platform::Physics
