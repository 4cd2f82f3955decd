/*
 * Records changes to entities as a flat run of bytes, each a Command followed by its payload, and
 * applies them to a world later in the order recorded. An entity created here is known by a
 * placeholder with a negative index until Playback makes the real one and notes it in created,
 * where Resolve looks it up. Playback ends in Clear, so a placeholder serves for one recording
 * only.
 */
#include "platform/ecs/EntityCommandBuffer.h"

#include "platform/ecs/EntityManager.h"

#include <cassert>
#include <cstring>

namespace Quillaby::Platform::Ecs
{

Entity EntityCommandBuffer::CreateEntity()
{
    // The first placeholder is -1 and the next -2, matching slots 0 and 1 of created.
    Entity placeholder{-(placeholderCount + 1), 0};
    ++placeholderCount;
    Record({Kind::Create, 0, placeholder, 0}, nullptr);
    return placeholder;
}

Entity EntityCommandBuffer::CreateEntity(const EntityArchetype& archetype)
{
    Entity placeholder{-(placeholderCount + 1), 0};
    ++placeholderCount;
    Record({Kind::CreateFromArchetype, 0, placeholder, std::int32_t(sizeof(archetype))},
           &archetype);
    return placeholder;
}

void EntityCommandBuffer::DestroyEntity(Entity entity)
{
    CheckPlaceholder(entity);
    Record({Kind::Destroy, 0, entity, 0}, nullptr);
}

void EntityCommandBuffer::Clear()
{
    bytes.clear();
    created.clear();
    placeholderCount = 0;
}

void EntityCommandBuffer::Playback(EntityManager& world)
{
    // Sized up front because Apply fills slots by number. A create is recorded before the commands
    // that use its placeholder, so the slot is filled by the time they run.
    created.assign(std::size_t(placeholderCount), Entity::Null());
    std::size_t offset = 0;
    while (offset < bytes.size())
    {
        Command command;
        // Payload sizes vary, so a Command may sit unaligned and is copied out.
        std::memcpy(&command, bytes.data() + offset, sizeof(Command));
        offset += sizeof(Command);
        // The payload pointer leads into bytes, so nothing may be recorded in this buffer while a
        // command is applied.
        Apply(world, command, bytes.data() + offset);
        offset += std::size_t(command.PayloadSize);
    }
    Clear();
}

void EntityCommandBuffer::Record(const Command& command, const void* payload)
{
    std::size_t offset = bytes.size();
    bytes.resize(offset + sizeof(Command) + std::size_t(command.PayloadSize));
    std::memcpy(bytes.data() + offset, &command, sizeof(Command));
    if (command.PayloadSize > 0)
    {
        std::memcpy(bytes.data() + offset + sizeof(Command), payload,
                    std::size_t(command.PayloadSize));
    }
}

void EntityCommandBuffer::RecordComponent(Kind what, Entity entity, int typeId, const void* value,
                                          std::int32_t size)
{
    CheckPlaceholder(entity);
    Record({what, typeId, entity, size}, value);
}

void EntityCommandBuffer::CheckPlaceholder([[maybe_unused]] Entity entity) const
{
    assert((!IsPlaceholder(entity) || -entity.Index <= placeholderCount) &&
           "placeholder entity from another command buffer or an earlier playback");
}

Entity EntityCommandBuffer::Resolve(Entity entity) const
{
    return IsPlaceholder(entity) ? created[std::size_t(-entity.Index - 1)] : entity;
}

void EntityCommandBuffer::Apply(EntityManager& world, const Command& command,
                                const std::byte* payload)
{
    if (command.What == Kind::Create || command.What == Kind::CreateFromArchetype)
    {
        // Stays empty for a plain Create, so both kinds share one call.
        EntityArchetype archetype;
        if (command.What == Kind::CreateFromArchetype)
        {
            std::memcpy(&archetype, payload, sizeof(archetype));
        }
        created[std::size_t(-command.Target.Index - 1)] = world.CreateEntity(archetype);
        return;
    }
    Entity target = Resolve(command.Target);
    // The target may have been destroyed since the recording or by an earlier command; this
    // command is then dropped.
    if (!world.Exists(target))
    {
        return;
    }
    switch (command.What)
    {
    case Kind::Destroy:
        world.DestroyEntity(target);
        break;
    case Kind::Add:
    case Kind::Set:
        world.AddComponentCopy(target, command.TypeId, payload);
        break;
    case Kind::Remove:
        world.RemoveComponent(target, command.TypeId);
        break;
    default:
        break;
    }
}

} // namespace Quillaby::Platform::Ecs
