#pragma once

#include "platform/ecs/World.h"
#include "platform/scene/IComponentProxy.h"

namespace Quillaby::Platform
{

// Holds the component value of a template; every entity its object's link
// creates starts with a copy of Value. Game proxies derive from it:
//   class TileDataProxy : public ComponentProxy<TileData> {};
template <class T> class ComponentProxy : public IComponentProxy
{
public:
    ComponentProxy() = default;
    explicit ComponentProxy(const T& value) : Value(value) {}

    void AddTo(Ecs::World& world, Ecs::Entity entity) const override
    {
        if (!world.HasComponent<T>(entity))
            world.AddComponent<T>(entity, Value);
    }

    T Value{};
};

} // namespace Quillaby::Platform
