#include "platform/scene/EntityLink.h"

#include "platform/ecs/World.h"
#include "platform/scene/IComponentProxy.h"
#include "platform/scene/LinkedObject.h"
#include "platform/scene/Services.h"

namespace Quillaby::Platform
{

void EntityLink::OnEnable()
{
    Ecs::World& world = GetServices().Get<Ecs::World>();
    entity = world.CreateEntity(LinkedObject{&GetGameObject()});
    // Components are only ever added, so the proxies change only with their
    // count; a pooled object is enabled again and again.
    const GameObject& object = GetGameObject();
    if (proxiesOf != object.ComponentCount())
    {
        proxies.clear();
        object.GetComponents(proxies);
        proxiesOf = object.ComponentCount();
    }
    for (const IComponentProxy* proxy : proxies)
        proxy->AddTo(world, entity);
}

void EntityLink::OnDisable()
{
    GetServices().Get<Ecs::World>().DestroyEntity(entity);
    entity = Ecs::Entity::Null();
}

} // namespace Quillaby::Platform
