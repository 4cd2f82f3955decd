/*
 * Checks that a warmed-up world runs without heap allocations, first with direct entity changes,
 * then with whole frames that use queries and command buffers. Each test runs ten rounds so that
 * storage can reach its working size, and only then starts the counter that must stay at zero.
 */
#include "platform/ecs/World.h"
#include "support/AllocationCounterOperators.h"

#include <gtest/gtest.h>
#include <vector>

namespace Quillaby::Platform::Ecs
{
namespace
{

using Quillaby::Testing::AllocationCounter;

struct MatchEvent
{
    int Size = 0;
};
struct TilePos
{
    int X = 0;
    int Y = 0;
};
struct FallingTag
{
};

// Raises one event per frame and consumes it through its own buffer, as the
// game's systems hand work to each other.
class EventRelaySystem : public SystemBase
{
public:
    int Seen = 0;

protected:
    void OnCreate() override
    {
        // Without this the first frame would find no event, the system would not run, and no event
        // would ever be raised.
        AlwaysUpdate = true;
        events = GetEntityQuery<MatchEvent>();
    }

    void OnUpdate() override
    {
        events.ForEach<MatchEvent>(
            [&](Entity event, MatchEvent& match)
            {
                Seen += match.Size;
                // Destruction waits until this update ends, so the event still exists when
                // ToEntities runs below.
                PostUpdateCommands().DestroyEntity(event);
            });
        // Played back after the simulation group, so the event is first seen in the next frame.
        World().EndSimulationCommands().CreateEntity(MatchEvent{1});
        events.ToEntities(scratch);
    }

private:
    EntityQuery events;
    // Kept between frames so that its capacity is reused.
    std::vector<Entity> scratch;
};

TEST(EcsSteadyState, EventEntitiesCycleWithoutAllocating)
{
    AllocationCounter growth;
    World world;
    for (int i = 0; i < 256; ++i)
    {
        world.CreateEntity(TilePos{i % 16, i / 16});
    }
    ASSERT_GT(growth.Count(), 0) << "the counter must see the world grow";
    Entity tile = world.Query<TilePos>().First();
    auto cycle = [&]
    {
        Entity event = world.CreateEntity(MatchEvent{3});
        world.GetComponent<MatchEvent>(event).Size = 4;
        world.AddComponent<FallingTag>(tile);
        world.DestroyEntity(event);
        world.RemoveComponent<FallingTag>(tile);
    };
    for (int i = 0; i < 10; ++i)
    {
        cycle();
    }

    AllocationCounter steady;
    for (int i = 0; i < 1000; ++i)
    {
        cycle();
    }
    EXPECT_EQ(steady.Count(), 0);
}

TEST(EcsSteadyState, FramesWithBuffersAndQueriesDoNotAllocate)
{
    World world;
    EventRelaySystem& system = world.CreateSystem<EventRelaySystem>(SystemGroup::Simulation);
    system.Enabled = true;
    for (int i = 0; i < 10; ++i)
    {
        world.Update();
    }

    AllocationCounter steady;
    for (int i = 0; i < 1000; ++i)
    {
        world.Update();
    }
    EXPECT_EQ(steady.Count(), 0);
    // Of 10 + 1000 frames the first sees no event; the other 1009 add 1 each.
    EXPECT_EQ(system.Seen, 1009);
}

} // namespace
} // namespace Quillaby::Platform::Ecs
