/*
 * Records commands into a buffer and checks that the world stays as it was until Playback, which
 * applies them in recorded order. The fixture shares one world and one buffer; results are read
 * from the world directly or through KindValues. A handle returned by the buffer's CreateEntity is
 * a placeholder that later commands of the same recording can name.
 */
#include "platform/ecs/EntityCommandBuffer.h"

#include "platform/ecs/EntityManager.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/TestComponents.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Ecs
{
namespace
{

class EntityCommandBufferTest : public testing::Test
{
protected:
    // The Kind values of all entities, in creation order.
    std::vector<int> KindValues()
    {
        std::vector<int> values;
        // Only entities with a Kind are listed, so one without it has to be counted another way.
        EntityQuery(world, EntityQueryDesc::Of<Kind>())
            .ForEach<Kind>([&](Entity, Kind& kind) { values.push_back(kind.Value); });
        return values;
    }

    EntityManager world;
    EntityCommandBuffer commands;
};

TEST_F(EntityCommandBufferTest, NothingHappensBeforePlayback)
{
    Entity entity = world.CreateEntity(Kind{1});
    commands.SetComponent(entity, Kind{2});
    commands.CreateEntity(Kind{3});
    commands.DestroyEntity(entity);

    EXPECT_EQ(KindValues(), (std::vector<int>{1}));
    EXPECT_FALSE(commands.IsEmpty());
}

TEST_F(EntityCommandBufferTest, PlaybackAppliesInOrderAndEmptiesTheBuffer)
{
    Entity entity = world.CreateEntity(Kind{1});
    commands.SetComponent(entity, Kind{2});
    commands.AddComponent(entity, Position{4, 5});
    // Kind is set twice on purpose: 3 survives only if the later command is applied last.
    commands.SetComponent(entity, Kind{3});
    commands.AddComponent<MarkerTag>(entity);
    commands.RemoveComponent<MarkerTag>(entity);

    commands.Playback(world);

    EXPECT_EQ(world.GetComponent<Kind>(entity).Value, 3);
    EXPECT_EQ(world.GetComponent<Position>(entity).Y, 5);
    EXPECT_FALSE(world.HasComponent<MarkerTag>(entity));
    EXPECT_TRUE(commands.IsEmpty());
}

TEST_F(EntityCommandBufferTest, PlaceholdersBecomeRealEntities)
{
    Entity first = commands.CreateEntity();
    commands.AddComponent(first, Kind{7});
    Entity second = commands.CreateEntity(Kind{8}, MarkerTag{});
    commands.SetComponent(second, Kind{9});
    commands.CreateEntity(EntityArchetype::Of<Position>());
    Entity doomed = commands.CreateEntity(Kind{10});
    // Created and destroyed within one recording, so nothing of it may remain after playback.
    commands.DestroyEntity(doomed);

    EXPECT_FALSE(first.IsNull());
    EXPECT_NE(first, second);
    commands.Playback(world);

    // Four creations less the destroyed one leave 3; the one with only a Position is missing from
    // the Kind values.
    EXPECT_EQ(world.EntityCount(), 3);
    EXPECT_EQ(KindValues(), (std::vector<int>{7, 9}));
    EXPECT_EQ(EntityQuery(world, EntityQueryDesc::Of<Position>()).Count(), 1);
}

TEST_F(EntityCommandBufferTest, PlaceholdersOfALaterRoundAreNewEntities)
{
    commands.CreateEntity(Kind{1});
    commands.Playback(world);
    // A mapping left over from the first playback could send Kind{2} to the first entity instead
    // of a new one.
    Entity placeholder = commands.CreateEntity();
    commands.AddComponent(placeholder, Kind{2});
    commands.Playback(world);

    EXPECT_EQ(KindValues(), (std::vector<int>{1, 2}));
}

TEST_F(EntityCommandBufferTest, CommandsOnVanishedEntitiesAreHarmless)
{
    Entity entity = world.CreateEntity(Kind{1});
    commands.DestroyEntity(entity);
    commands.DestroyEntity(entity);
    commands.AddComponent(entity, Position{});
    commands.SetComponent(entity, Kind{2});
    commands.RemoveComponent<Kind>(entity);
    commands.Playback(world);
    EXPECT_EQ(world.EntityCount(), 0);

    Entity reused = world.CreateEntity(Kind{3});
    // The rest proves something only if the index is reused: the old handle then differs from the
    // new one in Version alone.
    ASSERT_EQ(reused.Index, entity.Index);
    commands.DestroyEntity(entity);
    commands.SetComponent(entity, Kind{4});
    commands.Playback(world);

    EXPECT_TRUE(world.Exists(reused));
    EXPECT_EQ(KindValues(), (std::vector<int>{3}));
}

} // namespace
} // namespace Quillaby::Platform::Ecs
