/*
 * Carries one picked collider, its object and the queried world point, owning neither pointer.
 */
#pragma once

#include "platform/scene/Vector2.h"

namespace Quillaby::Platform
{
class GameObject;
}

namespace Quillaby::Platform::Physics
{

class Collider;

struct RaycastHit
{
    Collider* HitCollider = nullptr;
    GameObject* Object = nullptr;
    Vector2 Point;
};

} // namespace Quillaby::Platform::Physics
