#pragma once

#include "platform/ecs/Entity.h"

namespace Quillaby::Platform::Ecs
{

// Told of each entity just before it is destroyed, while its components can
// still be read: for tools and tests that watch the world (for instance to
// count event entities as their consumers destroy them). It must not change
// the world.
class IEntityObserver
{
public:
    virtual ~IEntityObserver() = default;
    virtual void OnDestroying(Entity entity) = 0;
};

} // namespace Quillaby::Platform::Ecs
