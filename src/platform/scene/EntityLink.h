#pragma once

#include "platform/ecs/Entity.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Quillaby::Platform
{

class IComponentProxy;

// Binds a scene object to an entity of the World found in Services: enabling
// the object creates its entity with a LinkedObject and every component proxy's
// value; disabling or destroying it destroys the entity. Each enabling makes a
// new entity, so a handle kept from before no longer exists.
class EntityLink : public Behaviour
{
public:
    // Null while the object is inactive.
    Ecs::Entity GetEntity() const { return entity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ecs::Entity entity;
    // The object's proxies, gathered when its component count was `proxiesOf`.
    std::vector<const IComponentProxy*> proxies;
    int proxiesOf = -1;
};

} // namespace Quillaby::Platform
