/*
 * Checks which entities a query matches, in what order it visits them, and what happens when the
 * world changes in the middle of a walk. Queries hold no fixed result: each call looks at the
 * world as it is then, so one query can be reused across changes. Walks follow creation order,
 * skip entities that stop matching before their turn, and leave out those created during the walk.
 */
#include "platform/ecs/EntityCommandBuffer.h"
#include "platform/ecs/TestComponents.h"
#include "platform/ecs/World.h"

#include <gtest/gtest.h>
#include <vector>

namespace Quillaby::Platform::Ecs
{
namespace
{

// Keeps the handles in visiting order, so comparing the result checks the order as well as the
// matches.
std::vector<Entity> Visit(const EntityQuery& query)
{
    std::vector<Entity> visited;
    query.ForEach([&](Entity entity) { visited.push_back(entity); });
    return visited;
}

TEST(EntityQuery, MatchesRequiredAndExcludedTypes)
{
    World world;
    Entity both = world.CreateEntity(Position{}, Kind{});
    world.CreateEntity(Position{});
    Entity skipped = world.CreateEntity(Position{}, Kind{}, MarkerTag{});
    world.CreateEntity(Kind{});

    EntityQuery query = world.Query<Position, Kind>();
    EXPECT_EQ(Visit(query), (std::vector<Entity>{both, skipped}));
    EXPECT_EQ(Visit(query.Without<MarkerTag>()), (std::vector<Entity>{both}));

    EXPECT_EQ(world.Query(EntityQueryDesc::Of<Kind>().Without<Position>()).Count(), 1);
    // The only tagged entity also has a Position, so excluding that type leaves nothing.
    EXPECT_TRUE((world.Query<Kind, MarkerTag>().Without<Position>().IsEmpty()));
}

TEST(EntityQuery, FollowsChangesOfTheWorld)
{
    World world;
    EntityQuery query = world.Query<Kind>();
    EXPECT_TRUE(query.IsEmpty());
    // With no match, First answers with the null entity.
    EXPECT_TRUE(query.First().IsNull());

    Entity entity = world.CreateEntity(Kind{});
    EXPECT_EQ(query.First(), entity);
    world.RemoveComponent<Kind>(entity);
    EXPECT_TRUE(query.IsEmpty());
}

// Queries skip the walk when no entity has a needed type; the counts behind
// that must follow every way a component comes and goes.
TEST(EntityQuery, SeesEveryWayATypeComesAndGoes)
{
    World world;
    EntityQuery query = world.Query<Kind, Position>();
    const Entity first = world.CreateEntity(Kind{}, Position{});
    // Creation from an archetype is a separate way for a type to appear, next to creation from
    // values.
    const Entity second = world.CreateEntity(EntityArchetype::Of<Kind, Position>());
    EXPECT_EQ(query.Count(), 2);
    world.DestroyEntity(first);
    EXPECT_EQ(query.First(), second);
    world.RemoveComponent<Position>(second);
    EXPECT_TRUE(query.IsEmpty());
    world.AddComponent(second, Position{});
    // The second add only overwrites the value, so it must not count the type again: the single
    // removal below takes it back only once.
    world.AddComponent(second, Position{});
    EXPECT_EQ(Visit(query), (std::vector<Entity>{second}));
    world.RemoveComponent<Position>(second);
    EXPECT_TRUE(query.IsEmpty()) << "a component added twice is still one";
    EntityCommandBuffer buffer;
    buffer.AddComponent(second, Position{});
    buffer.Playback(world);
    EXPECT_EQ(query.First(), second);
}

TEST(EntityQuery, VisitsInCreationOrderAcrossIndexReuse)
{
    World world;
    Entity a = world.CreateEntity(Kind{1});
    Entity b = world.CreateEntity(Kind{2});
    Entity c = world.CreateEntity(Kind{3});
    world.DestroyEntity(a);
    Entity d = world.CreateEntity(Kind{4});
    // With the index of a reused, walking by index would give d, b, c, while creation order gives
    // b, c, d.
    ASSERT_EQ(d.Index, a.Index);
    // Changing the components of b must not move it within the order.
    world.AddComponent(b, Position{});

    EntityQuery query = world.Query<Kind>();
    std::vector<Entity> expected{b, c, d};
    EXPECT_EQ(Visit(query), expected);
    EXPECT_EQ(Visit(query), expected);
}

TEST(EntityQuery, ForEachPassesWritableComponents)
{
    World world;
    Entity entity = world.CreateEntity(Position{1, 2}, Kind{10});

    // Components arrive by reference, so the sum 1 + 10 = 11 ends up in the world and not in a
    // copy.
    world.Query<Position, Kind>().ForEach<Position, Kind>([](Entity, Position& position, Kind& kind)
                                                          { position.X += kind.Value; });

    EXPECT_EQ(world.GetComponent<Position>(entity).X, 11);
}

TEST(EntityQuery, ToEntitiesReplacesTheCallersList)
{
    World world;
    Entity a = world.CreateEntity(Kind{});
    world.CreateEntity(Position{});
    Entity b = world.CreateEntity(Kind{});
    // The made-up entry must be gone afterwards, which shows that the list is replaced and not
    // appended to.
    std::vector<Entity> out{Entity{99, 99}};

    world.Query<Kind>().ToEntities(out);

    EXPECT_EQ(out, (std::vector<Entity>{a, b}));
}

TEST(EntityQuery, DestroyingWhileIteratingSkipsTheDestroyed)
{
    World world;
    std::vector<Entity> entities;
    for (int i = 0; i < 4; ++i)
    {
        entities.push_back(world.CreateEntity(Kind{i}));
    }
    std::vector<Entity> visited;

    world.Query<Kind>().ForEach(
        [&](Entity entity)
        {
            visited.push_back(entity);
            world.DestroyEntity(entity);
            // Destroys the next entity before the walk gets to it, so entities[2] is never visited
            // although it matched at the start.
            if (entity == entities[1])
            {
                world.DestroyEntity(entities[2]);
            }
        });

    EXPECT_EQ(visited, (std::vector<Entity>{entities[0], entities[1], entities[3]}));
    EXPECT_EQ(world.EntityCount(), 0);
}

TEST(EntityQuery, EntitiesCreatedWhileIteratingAreNotVisited)
{
    World world;
    Entity first = world.CreateEntity(Kind{});
    Entity second = world.CreateEntity(Kind{});
    Entity freed = world.CreateEntity(Kind{});
    // Leaves a free index, so entities created in the walk can take over old slots as well as new
    // ones.
    world.DestroyEntity(freed);
    std::vector<Entity> visited;

    world.Query<Kind>().ForEach(
        [&](Entity entity)
        {
            visited.push_back(entity);
            world.DestroyEntity(entity);
            // Every visit adds another match; a walk that picked these up would never end.
            world.CreateEntity(Kind{});
        });

    EXPECT_EQ(visited, (std::vector<Entity>{first, second}));
    // Two visits each destroy one entity and create one, so two remain.
    EXPECT_EQ(world.Query<Kind>().Count(), 2);
}

TEST(EntityQuery, ComponentChangesWhileIteratingAreSeenBeforeTheirTurn)
{
    World world;
    Entity a = world.CreateEntity(Kind{});
    Entity b = world.CreateEntity(Kind{});
    std::vector<Entity> visited;

    world.Query<Kind>().Without<MarkerTag>().ForEach(
        [&](Entity entity)
        {
            visited.push_back(entity);
            // Tagged during the visit of a, b no longer fits the filter when its turn comes.
            world.AddComponent<MarkerTag>(b);
        });

    EXPECT_EQ(visited, (std::vector<Entity>{a}));
}

} // namespace
} // namespace Quillaby::Platform::Ecs
