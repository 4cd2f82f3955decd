#pragma once

#include "platform/ecs/ComponentTypeId.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityArchetype.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Quillaby::Platform::Ecs
{

class EntityManager;

// Structural changes recorded now and applied later, in the order recorded, by
// Playback. Buffered components must be trivially copyable (plain data).
//
// CreateEntity returns a placeholder handle that only this buffer understands:
// use it for AddComponent / SetComponent / DestroyEntity in the same buffer;
// playback replaces it with the real entity. On playback, commands on an
// entity that no longer exists are skipped, so destroying an entity twice is
// harmless; Add on an entity that has the component overwrites it, and Set
// on an entity that lacks it adds it.
//
// The buffer keeps its memory after playback, so steady-state use does not
// allocate.
class EntityCommandBuffer
{
public:
    Entity CreateEntity();
    Entity CreateEntity(const EntityArchetype& archetype);

    template <class... T>
    requires(sizeof...(T) > 0 && (!std::is_same_v<T, EntityArchetype> && ...)) Entity
        CreateEntity(const T&... components)
    {
        Entity entity = CreateEntity();
        (AddComponent(entity, components), ...);
        return entity;
    }

    void DestroyEntity(Entity entity);

    template <class T> void AddComponent(Entity entity, const T& value = {})
    {
        RecordComponent(Kind::Add, entity, ComponentTypeId<T>(), &value, Size<T>());
    }

    template <class T> void SetComponent(Entity entity, const T& value)
    {
        RecordComponent(Kind::Set, entity, ComponentTypeId<T>(), &value, Size<T>());
    }

    template <class T> void RemoveComponent(Entity entity)
    {
        RecordComponent(Kind::Remove, entity, ComponentTypeId<T>(), nullptr, 0);
    }

    bool IsEmpty() const { return bytes.empty(); }
    void Clear();
    // Applies every command in order, then clears the buffer.
    void Playback(EntityManager& world);

private:
    enum class Kind : std::uint8_t
    {
        Create,
        CreateFromArchetype,
        Destroy,
        Add,
        Set,
        Remove,
    };

    struct Command
    {
        Kind What;
        std::int32_t TypeId;
        Entity Target;
        std::int32_t PayloadSize;
    };

    template <class T> static constexpr std::int32_t Size()
    {
        static_assert(std::is_trivially_copyable_v<T>,
                      "buffered components must be trivially copyable");
        return std::int32_t(sizeof(T));
    }

    static bool IsPlaceholder(Entity entity) { return entity.Index < 0; }

    void Record(const Command& command, const void* payload);
    void RecordComponent(Kind what, Entity entity, int typeId, const void* value,
                         std::int32_t size);
    void CheckPlaceholder(Entity entity) const;
    Entity Resolve(Entity entity) const;
    void Apply(EntityManager& world, const Command& command, const std::byte* payload);

    std::vector<std::byte> bytes;
    std::vector<Entity> created;
    std::int32_t placeholderCount = 0;
};

} // namespace Quillaby::Platform::Ecs
