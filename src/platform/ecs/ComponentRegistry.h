#pragma once

#include "platform/ecs/IComponentPool.h"

#include <memory>

namespace Quillaby::Platform::Ecs
{

inline constexpr int MaxComponentTypes = 128;

using ComponentPoolFactory = std::unique_ptr<IComponentPool> (*)();

// The process-wide table of component types seen so far, so any struct works
// as a component without registration: a type gets its id on first use.
class ComponentRegistry
{
public:
    static int Register(ComponentPoolFactory factory, const char* name);
    static std::unique_ptr<IComponentPool> CreatePool(int typeId);
    static const char* Name(int typeId);
    static int Count();
};

} // namespace Quillaby::Platform::Ecs
