#pragma once

namespace Quillaby::Platform::Ecs
{

// Type-erased storage of one component type, keyed by entity index. The world
// calls it when it only knows a component's type id (archetypes, playback).
class IComponentPool
{
public:
    virtual ~IComponentPool() = default;

    virtual void EmplaceDefault(int index) = 0;
    // value points to the bytes of a component of the pool's type; it need not
    // be aligned. Only trivially copyable types can be copied this way.
    virtual void EmplaceCopy(int index, const void* value) = 0;
    virtual void AssignCopy(int index, const void* value) = 0;
    virtual void Remove(int index) = 0;
    virtual int Size() const = 0;
};

} // namespace Quillaby::Platform::Ecs
