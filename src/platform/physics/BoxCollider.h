#pragma once

#include "platform/physics/Collider.h"

namespace Quillaby::Platform::Physics
{

// A rectangle of Size centred on Offset; edges count as inside.
class BoxCollider : public Collider
{
public:
    Vector2 Size{1.0f, 1.0f};

protected:
    bool ContainsLocal(Vector2 local) const override;
};

} // namespace Quillaby::Platform::Physics
