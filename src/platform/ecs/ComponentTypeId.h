#pragma once

#include "platform/ecs/ComponentPool.h"
#include "platform/ecs/ComponentRegistry.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Quillaby::Platform::Ecs
{

// The id of a component type, assigned on first use; ids are small and dense
// (below MaxComponentTypes) and stay fixed for the life of the process.
template <class T> int ComponentTypeId()
{
    using Component = std::remove_cvref_t<T>;
    static const int id = ComponentRegistry::Register(
        [] { return std::unique_ptr<IComponentPool>(new ComponentPool<Component>()); },
        typeid(Component).name());
    return id;
}

} // namespace Quillaby::Platform::Ecs
