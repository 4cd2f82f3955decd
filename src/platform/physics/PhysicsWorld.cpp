/*
 * Keeps a flat list of registered colliders and answers point queries by testing each one,
 * building the sorted result directly in the caller's buffer. Registration numbers only grow, so
 * they settle ties by which collider was enabled last.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cassert>

namespace Quillaby::Platform::Physics
{
namespace
{

bool IsAbove(const Collider& a, const Collider& b, std::uint64_t aRegistration,
             std::uint64_t bRegistration)
{
    if (a.SortingOrder != b.SortingOrder)
        return a.SortingOrder > b.SortingOrder;
    return aRegistration > bRegistration;
}

} // namespace

int PhysicsWorld::RaycastAll(Vector2 worldPoint, LayerMask mask, std::span<RaycastHit> hits) const
{
    const int capacity = int(hits.size());
    int count = 0;
    for (Collider* collider : colliders)
    {
        if (!mask.Contains(collider->Layer) || collider->GetGameObject().IsDestroyed() ||
            !collider->Contains(worldPoint))
            continue;
        // Insertion into the sorted buffer; below the last kept hit when full, it is dropped.
        int slot = count;
        // Walks up from the end past each hit the new collider lies above. With room for two and
        // orders 5 and 3 kept, a collider of order 4 stops at slot 1 and replaces the 3.
        while (slot > 0 &&
               IsAbove(*collider, *hits[std::size_t(slot - 1)].HitCollider, collider->registration,
                       hits[std::size_t(slot - 1)].HitCollider->registration))
            --slot;
        if (slot >= capacity)
            continue;
        // Once the buffer is full the count stays at capacity, and the shift below overwrites the
        // last hit.
        count = std::min(count + 1, capacity);
        for (int moved = count - 1; moved > slot; --moved)
            hits[std::size_t(moved)] = hits[std::size_t(moved - 1)];
        hits[std::size_t(slot)] = {collider, &collider->GetGameObject(), worldPoint};
    }
    return count;
}

void PhysicsWorld::Register(Collider& collider)
{
    assert(std::find(colliders.begin(), colliders.end(), &collider) == colliders.end() &&
           "collider registered twice");
    collider.registration = nextRegistration++;
    colliders.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider)
{
    // The last entry fills the gap, which changes the list's order; RaycastAll is unaffected
    // because it compares registration numbers, not list positions.
    auto found = std::find(colliders.begin(), colliders.end(), &collider);
    if (found == colliders.end())
        return;
    *found = colliders.back();
    colliders.pop_back();
}

} // namespace Quillaby::Platform::Physics
