#pragma once

#include "platform/ecs/ComponentSet.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityManager.h"
#include "platform/ecs/EntityQueryDesc.h"

#include <cassert>
#include <vector>

namespace Quillaby::Platform::Ecs
{

// A live view of the entities matching a description; it holds no entity list
// of its own, so it is cheap to copy and always current. Entities are visited
// in creation order. Valid while its world lives.
class EntityQuery
{
public:
    EntityQuery() = default;
    EntityQuery(EntityManager& entities, const EntityQueryDesc& desc)
        : entities(&entities), desc(desc)
    {
    }

    // The same query, also excluding entities with any of the given types.
    template <class... T> EntityQuery Without() const
    {
        return EntityQuery(Entities(), desc.Without<T...>());
    }

    bool IsEmpty() const { return !Entities().AnyMatching(desc); }
    int Count() const { return Entities().CountMatching(desc); }
    // The first matching entity in creation order, or the null entity.
    Entity First() const { return Entities().FirstMatching(desc); }

    // Replaces the contents of out; allocates only when out lacks capacity.
    void ToEntities(std::vector<Entity>& out) const
    {
        out.clear();
        Entities().ForEachMatching(desc, [&out](Entity entity) { out.push_back(entity); });
    }

    // Calls f(Entity, T&...) for every matching entity; each T must be one of
    // the query's required types. Structural changes inside f are safe.
    template <class... T, class F> void ForEach(F&& f) const
    {
        assert((desc.All.Contains(ComponentTypeId<T>()) && ...) &&
               "ForEach asks for a component the query does not require");
        EntityManager& world = Entities();
        world.ForEachMatching(desc,
                              [&](Entity entity) { f(entity, world.GetComponent<T>(entity)...); });
    }

    const EntityQueryDesc& Desc() const { return desc; }

private:
    EntityManager& Entities() const
    {
        assert(entities && "query used without a world");
        return *entities;
    }

    EntityManager* entities = nullptr;
    EntityQueryDesc desc;
};

} // namespace Quillaby::Platform::Ecs
