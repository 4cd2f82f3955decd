#include "platform/ecs/ComponentRegistry.h"

#include <array>
#include <atomic>
#include <cassert>
#include <mutex>

namespace Quillaby::Platform::Ecs
{

namespace
{

struct ComponentType
{
    ComponentPoolFactory Factory = nullptr;
    const char* Name = "";
};

// Worlds on several threads (the bot's jobs) may meet a new type at once; an
// entry is written before the count that publishes it.
struct Table
{
    std::array<ComponentType, MaxComponentTypes> Types{};
    std::atomic<int> Count = 0;
    std::mutex Adding;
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
    const std::scoped_lock lock(table.Adding);
    const int id = table.Count.load();
    assert(id < MaxComponentTypes && "too many component types; raise MaxComponentTypes");
    table.Types[std::size_t(id)] = {factory, name};
    table.Count.store(id + 1);
    return id;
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
