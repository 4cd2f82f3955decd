/*
 * Runs small worlds of probe systems and compares the order of their log lines with the order a
 * World promises. A probe writes a line when it is created, updated and destroyed, and its update
 * line carries the number of PingEvents it found, so one string shows both when a system ran and
 * which structural changes had reached it. Tests plug an Action into a probe to create or destroy
 * entities mid-frame, then read from later lines when the change took effect. Tests that care
 * about updates alone clear the log after setup.
 */
#include "platform/ecs/World.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby::Platform::Ecs
{
namespace
{

struct PingEvent
{
    int Value = 0;
};
struct PongEvent
{
};

// Both flags take effect in OnCreate: Always sets the system's own marker, Watches registers
// queries for the two event types.
struct ProbeOptions
{
    bool Always = false;
    bool Watches = false;
};

// Logs each update as "<name>:<PingEvents seen>", then runs its action.
class ProbeSystem : public SystemBase
{
public:
    ProbeSystem(std::vector<std::string>& log, std::string name, ProbeOptions options = {})
        : log(log), name(std::move(name)), options(options)
    {
    }

    std::function<void(ProbeSystem&)> Action;

protected:
    void OnCreate() override
    {
        AlwaysUpdate = options.Always;
        if (options.Watches)
        {
            // The returned queries are dropped because asking for them is what counts: a system
            // that has asked is skipped while none of its queries matches, unless AlwaysUpdate is
            // set.
            GetEntityQuery<PingEvent>();
            GetEntityQuery<PongEvent>();
        }
        log.push_back(name + ":created");
    }

    void OnUpdate() override
    {
        // Counted before Action runs, so the line shows what the system was handed and not what
        // its own action changed.
        log.push_back(name + ":" + std::to_string(World().Query<PingEvent>().Count()));
        if (Action)
        {
            Action(*this);
        }
    }

    void OnDestroy() override { log.push_back(name + ":destroyed"); }

private:
    // Held by reference and written to even in OnDestroy, so the log must outlive the world that
    // owns the system.
    std::vector<std::string>& log;
    std::string name;
    ProbeOptions options;
};

// Distinct types, since the world holds one system per type.
template <int N> class Probe : public ProbeSystem
{
public:
    using ProbeSystem::ProbeSystem;
};

class WorldTest : public testing::Test
{
protected:
    // Systems start disabled, so this enables them. Each call in one test needs its own N, as N is
    // what makes the type distinct.
    template <int N> ProbeSystem& Add(SystemGroup group, const std::string& name)
    {
        ProbeSystem& system = world.CreateSystem<Probe<N>>(group, log, name);
        system.Enabled = true;
        return system;
    }

    // Declared before the world so that it is destroyed after it, when the probes have logged
    // their last lines.
    std::vector<std::string> log;
    World world;
};

TEST_F(WorldTest, SystemsAreCreatedDisabledAndSkipWhileDisabled)
{
    // Bypasses Add, which would enable the system. Of the three updates the middle one alone
    // leaves a line.
    ProbeSystem& system = world.CreateSystem<Probe<0>>(SystemGroup::Simulation, log, "a");
    EXPECT_FALSE(system.Enabled);
    world.Update();
    system.Enabled = true;
    world.Update();
    system.Enabled = false;
    world.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"a:created", "a:0"}));
}

TEST(WorldUpdateRule, FollowsQueriesAndTheAlwaysMarker)
{
    enum class Present
    {
        Nothing,
        Ping,
        Pong,
        Other,
    };
    struct Case
    {
        ProbeOptions Options;
        Present Event;
        bool Updates;
    };
    // Two watched queries are alternatives: a Ping or a Pong by itself is enough. A system that
    // watches nothing runs without the marker too.
    const Case cases[] = {
        {{false, true}, Present::Nothing, false}, {{false, true}, Present::Other, false},
        {{false, true}, Present::Ping, true},     {{false, true}, Present::Pong, true},
        {{true, true}, Present::Nothing, true},   {{false, false}, Present::Nothing, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "always " << c.Options.Always << ", watches "
                                        << c.Options.Watches << ", event " << int(c.Event));
        std::vector<std::string> log;
        World world;
        world.CreateSystem<ProbeSystem>(SystemGroup::Simulation, log, "s", c.Options).Enabled =
            true;
        Entity event = world.CreateEntity();
        if (c.Event == Present::Ping)
        {
            world.AddComponent<PingEvent>(event);
        }
        if (c.Event == Present::Pong)
        {
            world.AddComponent<PongEvent>(event);
        }
        world.Update();
        // One line comes from the creation, a second from the update if it ran.
        EXPECT_EQ(log.size(), c.Updates ? 2u : 1u);
    }
}

// Groups are filled out of order on purpose. Within a group, creation order decides, so s1
// precedes s2 although p1 was created before both.
TEST_F(WorldTest, GroupsRunInOrderWhateverTheCreationOrder)
{
    Add<0>(SystemGroup::Presentation, "p1");
    Add<4>(SystemGroup::LateSimulation, "l1");
    Add<1>(SystemGroup::Simulation, "s1");
    Add<2>(SystemGroup::Presentation, "p2");
    Add<3>(SystemGroup::Simulation, "s2");
    Add<5>(SystemGroup::LateSimulation, "l2");
    log.clear();

    world.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"s1:0", "s2:0", "p1:0", "p2:0"}))
        << "the late group waits for its own call";
    world.UpdateLateSimulation();
    EXPECT_EQ(log, (std::vector<std::string>{"s1:0", "s2:0", "p1:0", "p2:0", "l1:0", "l2:0"}));
}

TEST_F(WorldTest, OwnBufferIsPlayedBackWhenTheSystemsUpdateEnds)
{
    world.CreateEntity(PingEvent{});
    Add<0>(SystemGroup::Simulation, "consumer").Action = [](ProbeSystem& self)
    {
        // The destruction is queued while the query is being walked and carried out before the
        // next system starts, which is why "later" counts 0 in the same group.
        self.World().Query<PingEvent>().ForEach(
            [&](Entity event) { self.PostUpdateCommands().DestroyEntity(event); });
    };
    Add<1>(SystemGroup::Simulation, "later");
    log.clear();

    world.Update();

    EXPECT_EQ(log, (std::vector<std::string>{"consumer:1", "later:0"}));
}

TEST_F(WorldTest, BarrierIsPlayedBackBetweenTheGroups)
{
    Entity old = world.CreateEntity(PingEvent{});
    Add<0>(SystemGroup::Simulation, "early").Action = [old](ProbeSystem& self)
    {
        // Commands on this shared buffer wait for the whole Simulation group. "late" therefore
        // still counts the old event, while "shown" counts 1 - 1 + 2 = 2.
        self.World().EndSimulationCommands().DestroyEntity(old);
        self.World().EndSimulationCommands().CreateEntity(PingEvent{}, PongEvent{});
        self.World().EndSimulationCommands().CreateEntity(PingEvent{});
    };
    Add<1>(SystemGroup::Simulation, "late");
    Add<2>(SystemGroup::Presentation, "shown");
    log.clear();

    world.Update();

    EXPECT_EQ(log, (std::vector<std::string>{"early:1", "late:1", "shown:2"}));
    EXPECT_TRUE(world.EndSimulationCommands().IsEmpty());
}

TEST_F(WorldTest, EventCreatedInPresentationIsSeenByTheNextSimulation)
{
    Add<0>(SystemGroup::Simulation, "sim");
    Add<1>(SystemGroup::Presentation, "input").Action = [](ProbeSystem& self)
    {
        // The guard keeps the second frame from adding another event. The first one is created
        // after "input" logged 0, and both systems count it in the next frame.
        if (self.World().Query<PingEvent>().IsEmpty())
        {
            self.World().CreateEntity(PingEvent{});
        }
    };
    log.clear();

    world.Update();
    world.Update();

    EXPECT_EQ(log, (std::vector<std::string>{"sim:0", "input:0", "sim:1", "input:1"}));
}

TEST_F(WorldTest, GetSystemFindsByExactType)
{
    ProbeSystem& first = Add<0>(SystemGroup::Simulation, "a");
    ProbeSystem& second = Add<1>(SystemGroup::Presentation, "b");

    EXPECT_EQ(&world.GetSystem<Probe<0>>(), &first);
    EXPECT_EQ(world.FindSystem<Probe<1>>(), &second);
    EXPECT_EQ(world.FindSystem<Probe<2>>(), nullptr);
    // A base class finds nothing, even though both systems derive from it.
    EXPECT_EQ(world.FindSystem<ProbeSystem>(), nullptr);
    EXPECT_EQ(&first.World(), &world);
}

TEST(WorldLifetime, SystemsAreDestroyedNewestFirst)
{
    std::vector<std::string> log;
    {
        World world;
        world.CreateSystem<Probe<0>>(SystemGroup::Simulation, log, "a");
        world.CreateSystem<Probe<1>>(SystemGroup::Presentation, log, "b");
    }
    EXPECT_EQ(log,
              (std::vector<std::string>{"a:created", "b:created", "b:destroyed", "a:destroyed"}));
}

} // namespace
} // namespace Quillaby::Platform::Ecs
