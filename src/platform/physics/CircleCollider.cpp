/*
 * Compares squared distances, which gives the same answer without a square root.
 */
#include "platform/physics/CircleCollider.h"

namespace Quillaby::Platform::Physics
{

bool CircleCollider::ContainsLocal(Vector2 local) const
{
    return local.X * local.X + local.Y * local.Y <= Radius * Radius;
}

} // namespace Quillaby::Platform::Physics
