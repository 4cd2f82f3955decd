#pragma once

#include "platform/physics/Collider.h"

namespace Quillaby::Platform::Physics
{

// A disc of Radius centred on Offset (an ellipse under non-uniform scale);
// the rim counts as inside.
class CircleCollider : public Collider
{
public:
    float Radius = 0.5f;

protected:
    bool ContainsLocal(Vector2 local) const override;
};

} // namespace Quillaby::Platform::Physics
