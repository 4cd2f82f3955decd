/*
 * Exercises entity handles and component storage directly, with a fresh world in each test. A
 * handle is an Index plus a Version: destroying an entity frees its index for reuse, and the
 * changed version keeps old handles from matching the new owner. The component tests build on that
 * by adding, reading, overwriting and removing values, and by checking that nothing leaks into a
 * reused index.
 */
#include "platform/ecs/EntityManager.h"

#include "platform/ecs/TestComponents.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Ecs
{
namespace
{

TEST(EntityManager, DestroyedIndexIsReusedWithANewVersion)
{
    EntityManager world;
    Entity first = world.CreateEntity();
    world.DestroyEntity(first);
    Entity second = world.CreateEntity();

    EXPECT_EQ(second.Index, first.Index);
    EXPECT_NE(second.Version, first.Version);
    EXPECT_NE(second, first);
    EXPECT_FALSE(world.Exists(first));
    EXPECT_TRUE(world.Exists(second));
}

TEST(EntityManager, NullNeverMatchesALiveEntity)
{
    EntityManager world;
    // Each round destroys its entity, so the freed index comes back with another version; no
    // version reached this way may make a handle equal to Null.
    for (int i = 0; i < 3; ++i)
    {
        Entity entity = world.CreateEntity();
        EXPECT_FALSE(entity.IsNull());
        EXPECT_NE(entity, Entity::Null());
        world.DestroyEntity(entity);
    }
    EXPECT_FALSE(world.Exists(Entity::Null()));
    EXPECT_FALSE(world.HasComponent<Position>(Entity::Null()));
}

TEST(EntityManager, DestroyingAStaleHandleLeavesTheNewEntityAlone)
{
    EntityManager world;
    Entity stale = world.CreateEntity();
    world.DestroyEntity(stale);
    Entity current = world.CreateEntity(Kind{4});

    // The index of the stale handle now belongs to current, so only the version check keeps this
    // call from destroying it.
    world.DestroyEntity(stale);
    world.DestroyEntity(Entity::Null());

    EXPECT_TRUE(world.Exists(current));
    EXPECT_EQ(world.GetComponent<Kind>(current).Value, 4);
    EXPECT_EQ(world.EntityCount(), 1);
}

TEST(EntityManager, AddGetSetRemoveComponents)
{
    EntityManager world;
    Entity entity = world.CreateEntity();
    world.AddComponent(entity, Position{1, 2});
    // Added without a value, the component starts from its member initializers, hence the 0 below.
    world.AddComponent<Kind>(entity);

    EXPECT_TRUE(world.HasComponent<Position>(entity));
    EXPECT_EQ(world.GetComponent<Kind>(entity).Value, 0);
    // GetComponent returns a reference into the storage, so this write changes the entity itself
    // and leaves Y at 2.
    world.GetComponent<Position>(entity).X = 7;
    world.SetComponent(entity, Kind{3});
    EXPECT_EQ(world.GetComponent<Position>(entity).X, 7);
    EXPECT_EQ(world.GetComponent<Position>(entity).Y, 2);
    EXPECT_EQ(world.GetComponent<Kind>(entity).Value, 3);

    EXPECT_TRUE(world.RemoveComponent<Position>(entity));
    // The result tells whether there was a component to remove; the second call finds none.
    EXPECT_FALSE(world.RemoveComponent<Position>(entity));
    EXPECT_FALSE(world.HasComponent<Position>(entity));
    EXPECT_TRUE(world.HasComponent<Kind>(entity));
}

TEST(EntityManager, AddingAnExistingComponentOverwritesIt)
{
    EntityManager world;
    Entity entity = world.CreateEntity(Kind{1});
    world.AddComponent(entity, Kind{2});
    EXPECT_EQ(world.GetComponent<Kind>(entity).Value, 2);
}

TEST(EntityManager, TagComponentsAreAddedAndRemoved)
{
    EntityManager world;
    Entity tagged = world.CreateEntity(MarkerTag{});
    Entity plain = world.CreateEntity();

    EXPECT_TRUE(world.HasComponent<MarkerTag>(tagged));
    EXPECT_FALSE(world.HasComponent<MarkerTag>(plain));
    world.RemoveComponent<MarkerTag>(tagged);
    EXPECT_FALSE(world.HasComponent<MarkerTag>(tagged));
}

TEST(EntityManager, ArchetypeGivesDefaultValues)
{
    EntityManager world;
    Entity entity = world.CreateEntity(EntityArchetype::Of<Position, MarkerTag>());

    // The extra parentheses keep the comma of the template list from splitting the macro's
    // arguments.
    EXPECT_EQ(world.ComponentsOf(entity), (ComponentSet::Of<Position, MarkerTag>()));
    EXPECT_EQ(world.GetComponent<Position>(entity).X, 0);
}

TEST(EntityManager, ComponentsDoNotSurviveIntoAReusedIndex)
{
    EntityManager world;
    Entity old = world.CreateEntity(Position{5, 5}, MarkerTag{});
    world.DestroyEntity(old);
    Entity reused = world.CreateEntity();

    ASSERT_EQ(reused.Index, old.Index);
    EXPECT_TRUE(world.ComponentsOf(reused).IsEmpty());
    // The old handle must not reach components through the shared index either.
    EXPECT_FALSE(world.HasComponent<Position>(old));
}

TEST(EntityManager, ComponentReferencesStayValidWhileOthersAreAdded)
{
    EntityManager world;
    Entity first = world.CreateEntity(Position{1, 1});
    Position& kept = world.GetComponent<Position>(first);
    // Adds enough entities to make the storage grow; if growth moved existing components, the
    // address compared below would change.
    for (int i = 0; i < 500; ++i)
    {
        world.CreateEntity(Position{i, i});
    }
    EXPECT_EQ(&kept, &world.GetComponent<Position>(first));
    EXPECT_EQ(kept.X, 1);
}

TEST(EntityManager, DestroyAllEntitiesEmptiesTheWorld)
{
    EntityManager world;
    Entity a = world.CreateEntity(Kind{1});
    world.CreateEntity(Position{});

    world.DestroyAllEntities();

    EXPECT_EQ(world.EntityCount(), 0);
    EXPECT_FALSE(world.Exists(a));
    // The emptied world must still hand out working entities.
    Entity next = world.CreateEntity();
    EXPECT_TRUE(world.Exists(next));
}

} // namespace
} // namespace Quillaby::Platform::Ecs
