#pragma once

#include "platform/ecs/ComponentSet.h"
#include "platform/ecs/EntityCommandBuffer.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/EntityQueryDesc.h"

#include <vector>

namespace Quillaby::Platform::Ecs
{

class World;

// A system of the world. It is created switched off (Enabled false). An update
// runs OnUpdate only when the system is enabled and it is marked AlwaysUpdate,
// or it registered no query, or one of its registered queries matches an
// entity. The system's own buffer (PostUpdateCommands) is played back as soon
// as its OnUpdate returns.
//
// The world is reachable from OnCreate on, not in the constructor.
class SystemBase
{
public:
    SystemBase() = default;
    SystemBase(const SystemBase&) = delete;
    SystemBase& operator=(const SystemBase&) = delete;
    virtual ~SystemBase() = default;

    bool Enabled = false;
    // Set (usually in the constructor or OnCreate) to update in every frame,
    // whatever the queries match.
    bool AlwaysUpdate = false;

    // Runs the system once under the update rule above; World::Update calls it.
    void Update();
    bool ShouldUpdate() const;

    Ecs::World& World() const;
    EntityCommandBuffer& PostUpdateCommands() { return postUpdateCommands; }

protected:
    virtual void OnCreate() {}
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}

    // Registers a query that lets the system update when it matches. Put
    // exclusions in the description (EntityQueryDesc::Of<A>().Without<B>()):
    // Without() on the returned query makes a new query that is not registered.
    EntityQuery GetEntityQuery(const EntityQueryDesc& desc);
    template <class... T> EntityQuery GetEntityQuery()
    {
        return GetEntityQuery(EntityQueryDesc::Of<T...>());
    }

private:
    friend class Ecs::World;

    Ecs::World* world = nullptr;
    std::vector<EntityQuery> queries;
    EntityCommandBuffer postUpdateCommands;
};

} // namespace Quillaby::Platform::Ecs
