#include "platform/ecs/ComponentRegistry.h"

#include <array>
#include <cassert>

namespace Quillaby::Platform::Ecs
{

namespace
{

struct ComponentType
{
    ComponentPoolFactory Factory = nullptr;
    const char* Name = "";
};

struct Table
{
    std::array<ComponentType, MaxComponentTypes> Types{};
    int Count = 0;
};

Table& Types()
{
    static Table table;
    return table;
}

} // namespace

int ComponentRegistry::Register(ComponentPoolFactory factory, const char* name)
{
    Table& table = Types();
    assert(table.Count < MaxComponentTypes && "too many component types; raise MaxComponentTypes");
    table.Types[std::size_t(table.Count)] = {factory, name};
    return table.Count++;
}

std::unique_ptr<IComponentPool> ComponentRegistry::CreatePool(int typeId)
{
    assert(typeId >= 0 && typeId < Count() && "unknown component type id");
    return Types().Types[std::size_t(typeId)].Factory();
}

const char* ComponentRegistry::Name(int typeId)
{
    assert(typeId >= 0 && typeId < Count() && "unknown component type id");
    return Types().Types[std::size_t(typeId)].Name;
}

int ComponentRegistry::Count()
{
    return Types().Count;
}

} // namespace Quillaby::Platform::Ecs
