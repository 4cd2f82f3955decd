/*
 * Keeps entities as slots in one vector, threaded into a doubly linked list in creation order, and
 * component values in one pool per type. A slot's component set says which pools hold a value for
 * it, and typeCounts must change together with that set, because queries use the counts to give up
 * early. A handle pairs a slot index with a version; destroying raises the version, so old handles
 * stop matching. While a query walks the list, destroyed slots stay linked and wait in
 * pendingIndices until the outermost walk ends.
 */
#include "platform/ecs/EntityManager.h"

#include "platform/ecs/IEntityObserver.h"

#include <limits>

namespace Quillaby::Platform::Ecs
{

// The one initial slot anchors the list, so entity indices start at 1; pool pointers stay null
// until PoolOf fills them.
EntityManager::EntityManager() : slots(1), pools(MaxComponentTypes) {}

EntityManager::~EntityManager()
{
    DestroyAllEntities();
}

Entity EntityManager::CreateEntity()
{
    std::int32_t index;
    if (freeIndices.empty())
    {
        index = std::int32_t(slots.size());
        slots.emplace_back();
        // Every slot can be free at once; reserving here keeps destroy from
        // allocating.
        freeIndices.reserve(slots.capacity());
        pendingIndices.reserve(slots.capacity());
    }
    else
    {
        index = freeIndices.back();
        freeIndices.pop_back();
    }
    slots[index].Alive = true;
    Link(index);
    ++entityCount;
    return {index, slots[index].Version};
}

Entity EntityManager::CreateEntity(const EntityArchetype& archetype)
{
    Entity entity = CreateEntity();
    archetype.Components.ForEach(
        [&](int typeId)
        {
            PoolOf(typeId).EmplaceDefault(entity.Index);
            slots[entity.Index].Components.Add(typeId);
            ++typeCounts[std::size_t(typeId)];
        });
    return entity;
}

void EntityManager::DestroyEntity(Entity entity)
{
    if (!Exists(entity))
    {
        return;
    }
    if (observer)
    {
        observer->OnDestroying(entity);
    }
    Slot& slot = slots[entity.Index];
    slot.Components.ForEach(
        [&](int typeId)
        {
            pools[std::size_t(typeId)]->Remove(entity.Index);
            --typeCounts[std::size_t(typeId)];
        });
    slot.Components = {};
    slot.Alive = false;
    // With slot 5 at version 1, the handle {5, 1} dies here and the slot's next entity is {5, 2}.
    // The largest version wraps to 1, since adding to it would overflow.
    slot.Version = slot.Version == std::numeric_limits<std::int32_t>::max() ? 1 : slot.Version + 1;
    --entityCount;
    if (iterationDepth > 0)
    {
        pendingIndices.push_back(entity.Index);
        return;
    }
    Unlink(entity.Index);
    freeIndices.push_back(entity.Index);
}

void EntityManager::DestroyAllEntities()
{
    for (std::int32_t index = slots[0].Next; index != 0;)
    {
        // Read first: DestroyEntity may unlink the slot and zero its Next, which would end the
        // loop after one entity.
        std::int32_t next = slots[index].Next;
        DestroyEntity({index, slots[index].Version});
        index = next;
    }
}

bool EntityManager::Exists(Entity entity) const
{
    // The range checks must precede the indexing; they also turn away the anchor and the negative
    // placeholder handles of a command buffer.
    return entity.Index > 0 && std::size_t(entity.Index) < slots.size() &&
           slots[entity.Index].Alive && slots[entity.Index].Version == entity.Version;
}

ComponentSet EntityManager::ComponentsOf(Entity entity) const
{
    return Exists(entity) ? slots[entity.Index].Components : ComponentSet{};
}

// Looks at the required types only, so true can still mean no match; a query that requires nothing
// passes.
bool EntityManager::MayMatch(const EntityQueryDesc& desc) const
{
    bool possible = true;
    desc.All.ForEach([&](int typeId)
                     { possible = possible && typeCounts[std::size_t(typeId)] > 0; });
    return possible;
}

bool EntityManager::AnyMatching(const EntityQueryDesc& desc) const
{
    return !FirstMatching(desc).IsNull();
}

int EntityManager::CountMatching(const EntityQueryDesc& desc) const
{
    int count = 0;
    if (!MayMatch(desc))
        return 0;
    for (std::int32_t index = slots[0].Next; index != 0; index = slots[index].Next)
    {
        count += slots[index].Alive && desc.Matches(slots[index].Components) ? 1 : 0;
    }
    return count;
}

Entity EntityManager::FirstMatching(const EntityQueryDesc& desc) const
{
    if (!MayMatch(desc))
        return Entity::Null();
    for (std::int32_t index = slots[0].Next; index != 0; index = slots[index].Next)
    {
        // A destroyed slot can still be linked, and its emptied component set would match a query
        // that requires no type, so Alive is tested too.
        if (slots[index].Alive && desc.Matches(slots[index].Components))
        {
            return {index, slots[index].Version};
        }
    }
    return Entity::Null();
}

void EntityManager::AddComponentCopy(Entity entity, int typeId, const void* value)
{
    Slot& slot = LiveSlot(entity);
    IComponentPool& pool = PoolOf(typeId);
    if (slot.Components.Contains(typeId))
    {
        pool.AssignCopy(entity.Index, value);
        return;
    }
    slot.Components.Add(typeId);
    ++typeCounts[std::size_t(typeId)];
    pool.EmplaceCopy(entity.Index, value);
}

bool EntityManager::RemoveComponent(Entity entity, int typeId)
{
    Slot& slot = LiveSlot(entity);
    if (!slot.Components.Contains(typeId))
    {
        return false;
    }
    slot.Components.Remove(typeId);
    --typeCounts[std::size_t(typeId)];
    // Needs no null check: a type in the component set got its pool from PoolOf when it was added.
    pools[std::size_t(typeId)]->Remove(entity.Index);
    return true;
}

EntityManager::Slot& EntityManager::LiveSlot(Entity entity)
{
    assert(Exists(entity) && "entity does not exist");
    // The reference holds only until CreateEntity grows slots.
    return slots[entity.Index];
}

IComponentPool& EntityManager::PoolOf(int typeId)
{
    std::unique_ptr<IComponentPool>& pool = pools[std::size_t(typeId)];
    if (!pool)
    {
        pool = ComponentRegistry::CreatePool(typeId);
    }
    return *pool;
}

// Appends at the tail. On an empty list the tail is 0, so linking slot 1 points both ends of the
// anchor at 1.
void EntityManager::Link(std::int32_t index)
{
    std::int32_t tail = slots[0].Previous;
    slots[index].Previous = tail;
    slots[index].Next = 0;
    slots[tail].Next = index;
    slots[0].Previous = index;
}

void EntityManager::Unlink(std::int32_t index)
{
    Slot& slot = slots[index];
    slots[slot.Previous].Next = slot.Next;
    slots[slot.Next].Previous = slot.Previous;
    slot.Previous = slot.Next = 0;
}

void EntityManager::ReleasePendingSlots()
{
    for (std::int32_t index : pendingIndices)
    {
        Unlink(index);
        freeIndices.push_back(index);
    }
    pendingIndices.clear();
}

} // namespace Quillaby::Platform::Ecs
