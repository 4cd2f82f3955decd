/*
 * Tests a centre-relative point against half the size on each axis, using absolute values.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace Quillaby::Platform::Physics
{

bool BoxCollider::ContainsLocal(Vector2 local) const
{
    return std::abs(local.X) <= Size.X * 0.5f && std::abs(local.Y) <= Size.Y * 0.5f;
}

} // namespace Quillaby::Platform::Physics
