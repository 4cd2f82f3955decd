#pragma once

#include "platform/ecs/Entity.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform
{

namespace Ecs
{
class World;
}

// A behaviour that contributes one component to the entity of its object's
// EntityLink.
class IComponentProxy : public Behaviour
{
public:
    virtual void AddTo(Ecs::World& world, Ecs::Entity entity) const = 0;

protected:
    // A proxy added after its link came alive still reaches the entity.
    void OnEnable() override;
};

} // namespace Quillaby::Platform
