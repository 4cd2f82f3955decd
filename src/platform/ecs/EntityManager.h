#pragma once

#include "platform/ecs/ComponentPool.h"
#include "platform/ecs/ComponentSet.h"
#include "platform/ecs/ComponentTypeId.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityArchetype.h"
#include "platform/ecs/EntityQueryDesc.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Quillaby::Platform::Ecs
{

class EntityCommandBuffer;
class EntityQuery;
class IEntityObserver;

// Entities and their components. Components are default-constructible structs
// (tags with no fields included) and need no registration.
//
// Entities are kept in creation order, which is the order every query visits
// them in. Structural changes are allowed while a query is being iterated:
// entities created meanwhile are not visited, entities destroyed or changed so
// that they no longer match are skipped if their turn has not come yet.
// Component references stay valid until that component or its entity is
// removed.
//
// Once the world has held as many entities as it holds at once in steady state,
// creating and destroying entities no longer allocates.
class EntityManager
{
public:
    EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;
    virtual ~EntityManager();

    Entity CreateEntity();
    Entity CreateEntity(const EntityArchetype& archetype);

    // Creates an entity holding the given component values.
    template <class... T>
    requires(sizeof...(T) > 0 && (!std::is_same_v<T, EntityArchetype> && ...)) Entity
        CreateEntity(const T&... components)
    {
        Entity entity = CreateEntity();
        (AddComponent(entity, components), ...);
        return entity;
    }

    // Destroying an entity that no longer exists (or the null entity) does
    // nothing, so a stale handle is harmless.
    void DestroyEntity(Entity entity);
    void DestroyAllEntities();
    bool Exists(Entity entity) const;
    int EntityCount() const { return entityCount; }

    // Adding a component the entity already has overwrites its value.
    template <class T> T& AddComponent(Entity entity, const T& value = {})
    {
        int typeId = ComponentTypeId<T>();
        Slot& slot = LiveSlot(entity);
        ComponentPool<T>& pool = Pool<T>();
        if (slot.Components.Contains(typeId))
        {
            return pool.Get(entity.Index) = value;
        }
        slot.Components.Add(typeId);
        ++typeCounts[std::size_t(typeId)];
        return pool.Emplace(entity.Index, value);
    }

    // Returns whether the entity had the component.
    template <class T> bool RemoveComponent(Entity entity)
    {
        return RemoveComponent(entity, ComponentTypeId<T>());
    }

    // False for an entity that does not exist.
    template <class T> bool HasComponent(Entity entity) const
    {
        return Exists(entity) && slots[entity.Index].Components.Contains(ComponentTypeId<T>());
    }

    template <class T> T& GetComponent(Entity entity)
    {
        assert(HasComponent<T>(entity) && "entity does not exist or lacks the component");
        return Pool<T>().Get(entity.Index);
    }

    template <class T> const T& GetComponent(Entity entity) const
    {
        return const_cast<EntityManager*>(this)->GetComponent<T>(entity);
    }

    template <class T> void SetComponent(Entity entity, const T& value)
    {
        GetComponent<T>(entity) = value;
    }

    ComponentSet ComponentsOf(Entity entity) const;

    // One observer at a time; null stops the calls. It must outlive the calls.
    void SetObserver(IEntityObserver* entityObserver) { observer = entityObserver; }

private:
    friend class EntityCommandBuffer;
    friend class EntityQuery;

    struct Slot
    {
        std::int32_t Version = 1;
        bool Alive = false;
        ComponentSet Components;
        // Links of the creation-order list; slot 0 is its head and tail.
        std::int32_t Previous = 0;
        std::int32_t Next = 0;
    };

    // Keeps destroyed slots linked while a query walks the list, so the walk
    // never steps onto a freed or reused slot.
    class IterationScope
    {
    public:
        explicit IterationScope(EntityManager& entities) : entities(entities)
        {
            ++entities.iterationDepth;
        }
        IterationScope(const IterationScope&) = delete;
        IterationScope& operator=(const IterationScope&) = delete;
        ~IterationScope()
        {
            if (--entities.iterationDepth == 0)
            {
                entities.ReleasePendingSlots();
            }
        }

    private:
        EntityManager& entities;
    };

    template <class F> void ForEachMatching(const EntityQueryDesc& desc, F&& visit)
    {
        if (!MayMatch(desc))
            return;
        IterationScope scope(*this);
        std::int32_t last = slots[0].Previous;
        for (std::int32_t index = slots[0].Next; index != 0;)
        {
            std::int32_t next = slots[index].Next;
            if (slots[index].Alive && desc.Matches(slots[index].Components))
            {
                visit(Entity{index, slots[index].Version});
            }
            if (index == last)
            {
                break;
            }
            index = next;
        }
    }

    // False when no entity has one of the types the query needs: the common
    // case of an event query, answered without a walk over every entity.
    bool MayMatch(const EntityQueryDesc& desc) const;
    bool AnyMatching(const EntityQueryDesc& desc) const;
    int CountMatching(const EntityQueryDesc& desc) const;
    Entity FirstMatching(const EntityQueryDesc& desc) const;

    void AddComponentCopy(Entity entity, int typeId, const void* value);
    bool RemoveComponent(Entity entity, int typeId);

    Slot& LiveSlot(Entity entity);
    IComponentPool& PoolOf(int typeId);
    template <class T> ComponentPool<T>& Pool()
    {
        return static_cast<ComponentPool<T>&>(PoolOf(ComponentTypeId<T>()));
    }

    void Link(std::int32_t index);
    void Unlink(std::int32_t index);
    void ReleasePendingSlots();

    std::vector<Slot> slots;
    std::vector<std::int32_t> freeIndices;
    std::vector<std::int32_t> pendingIndices;
    std::vector<std::unique_ptr<IComponentPool>> pools;
    // Live entities having each component type.
    std::array<int, MaxComponentTypes> typeCounts{};
    int entityCount = 0;
    int iterationDepth = 0;
    IEntityObserver* observer = nullptr;
};

} // namespace Quillaby::Platform::Ecs
