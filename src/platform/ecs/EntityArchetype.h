#pragma once

#include "platform/ecs/ComponentSet.h"

namespace Quillaby::Platform::Ecs
{

// The shape of an entity: the component types it is created with, each with
// its default value.
struct EntityArchetype
{
    ComponentSet Components;

    template <class... T> static EntityArchetype Of() { return {ComponentSet::Of<T...>()}; }
};

} // namespace Quillaby::Platform::Ecs
