/*
 * Adds the component when the link's entity already exists; otherwise the link adds it on its own
 * enabling.
 */
#include "platform/scene/IComponentProxy.h"

#include "platform/ecs/World.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/Services.h"

namespace Quillaby::Platform
{

void IComponentProxy::OnEnable()
{
    const EntityLink* link = GetComponent<EntityLink>();
    if (link && !link->GetEntity().IsNull())
        AddTo(GetServices().Get<Ecs::World>(), link->GetEntity());
}

} // namespace Quillaby::Platform
