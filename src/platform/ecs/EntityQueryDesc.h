#pragma once

#include "platform/ecs/ComponentSet.h"

namespace Quillaby::Platform::Ecs
{

// Matches the entities that have every type of All and no type of None.
struct EntityQueryDesc
{
    ComponentSet All;
    ComponentSet None;

    template <class... T> static EntityQueryDesc Of() { return {ComponentSet::Of<T...>(), {}}; }

    template <class... T> EntityQueryDesc Without() const
    {
        EntityQueryDesc desc = *this;
        (desc.None.Add(ComponentTypeId<T>()), ...);
        return desc;
    }

    bool Matches(const ComponentSet& components) const
    {
        return components.ContainsAll(All) && !components.Intersects(None);
    }
};

} // namespace Quillaby::Platform::Ecs
