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
    const GameObject& object = GetGameObject();
    for (int i = 0; i < object.ComponentCount(); ++i)
    {
        if (const auto* proxy = dynamic_cast<const IComponentProxy*>(&object.Component(i)))
            proxy->AddTo(world, entity);
    }
}

void EntityLink::OnDisable()
{
    GetServices().Get<Ecs::World>().DestroyEntity(entity);
    entity = Ecs::Entity::Null();
}

} // namespace Quillaby::Platform
