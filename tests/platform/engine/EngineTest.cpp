/*
 * Steps a whole Engine without a window and checks what happens within a frame and across several.
 * Hooks, systems, a behaviour, a timed step and a tween all append to one log, which gives the
 * order of the parts of a frame. Other tests use the frame count as a clock, to show how many
 * steps a fast-forward or a wait took. The rest check that the services hand out the engine's own
 * parts and that pending work makes it busy.
 */
#include "platform/engine/Engine.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace Quillaby::Platform::Testing
{
namespace
{

using ::testing::ElementsAre;

using Log = std::vector<std::string>;

// Switches itself on in the constructor, since a system is created disabled. The subclasses exist
// to give each group a system type of its own.
class LoggingSystem : public Ecs::SystemBase
{
public:
    LoggingSystem(Log& log, std::string name) : log(log), name(std::move(name))
    {
        Enabled = true;
        AlwaysUpdate = true;
    }

protected:
    void OnUpdate() override { log.push_back(name); }

private:
    Log& log;
    std::string name;
};

class SimulationProbe : public LoggingSystem
{
public:
    explicit SimulationProbe(Log& log) : LoggingSystem(log, "simulation") {}
};

class PresentationProbe : public LoggingSystem
{
public:
    explicit PresentationProbe(Log& log) : LoggingSystem(log, "presentation") {}
};

class LateSimulationProbe : public LoggingSystem
{
public:
    explicit LateSimulationProbe(Log& log) : LoggingSystem(log, "late simulation") {}
};

// In its first Update asks the engine's services for a timed step and a tween,
// which run later in the same frame.
class FrameProbe : public Behaviour
{
public:
    explicit FrameProbe(Log& log) : log(log) {}

protected:
    void Start() override { log.push_back("Start"); }
    void Update(float) override
    {
        log.push_back("Update");
        // The count is already 1 during the first Update. Later frames return here, so "step" is
        // queued once.
        if (GetServices().Get<Time>().FrameCount() != 1)
            return;
        GetServices().Get<Scheduler>().WaitEndOfFrame(GetGameObject(),
                                                      [this] { log.push_back("step"); });
    }
    void OnDestroy() override { log.push_back("destroy"); }

private:
    Log& log;
};

class EngineTest : public ::testing::Test
{
protected:
    // Outlives the engine by being declared first: hooks, systems and behaviours keep references
    // to it.
    Log log;
    Engine engine;
};

TEST_F(EngineTest, StepRunsTheFrameInItsOrder)
{
    engine.AddFrameStartHook([this] { log.push_back("start"); });
    engine.AddFrameEndHook([this] { log.push_back("end"); });
    // Created in the reverse of the order they run in, so the expected log can come from the
    // groups alone.
    engine.GetWorld().CreateSystem<LateSimulationProbe>(Ecs::SystemGroup::LateSimulation, log);
    engine.GetWorld().CreateSystem<PresentationProbe>(Ecs::SystemGroup::Presentation, log);
    engine.GetWorld().CreateSystem<SimulationProbe>(Ecs::SystemGroup::Simulation, log);
    engine.GetScenes().Register("Next", [this](Scene&) { log.push_back("load"); });
    Scene& scene = engine.ActiveScene();
    GameObject& probe = scene.CreateObject("Probe");
    probe.AddComponent<FrameProbe>(log);
    // A tween of zero seconds completes within the step that follows, after the late simulation.
    // Its callback destroys the object and asks for the next scene, and both are done before the
    // end hook.
    engine.GetTweener()
        .MoveLocal(probe, {}, 0.0f)
        .OnComplete(
            [&]
            {
                log.push_back("tween");
                scene.Destroy(probe);
                engine.GetScenes().LoadScene("Next");
            });

    engine.Step(Time::FixedStep);
    EXPECT_THAT(log, ElementsAre("start", "simulation", "presentation", "Start", "Update", "step",
                                 "late simulation", "tween", "destroy", "load", "end"));
    // Asked of the engine again, because the step has replaced the scene that the local reference
    // was taken from.
    EXPECT_EQ(engine.ActiveScene().Name(), "Next");
}

// The steps a frame asks to skip all run before the frame is drawn, each long
// enough to end any wait; a skip that never ends stops at the cap.
TEST_F(EngineTest, AFastForwardRunsItsLongStepsBeforeTheFrameIsDrawn)
{
    GameObject& object = engine.ActiveScene().CreateObject("Object");
    int fired = 0;
    // Each call books the next one until the fifth, making a chain of five waits of 0.8 s. The
    // function refers to itself by reference, so it has to live until the chain is over.
    const std::function<void()> again = [&]
    {
        ++fired;
        if (fired < 5)
            engine.GetScheduler().Invoke(object, 0.8f, again);
    };
    engine.GetScheduler().Invoke(object, 0.8f, again);
    engine.AddFrameEndHook([this] { log.push_back("end"); });
    engine.AddFrameStartHook(
        [&]
        {
            if (engine.GetTime().FrameCount() == 1)
                engine.FastForward([&] { return fired < 5; });
        });

    engine.Step(Time::FixedStep);
    EXPECT_EQ(fired, 5);
    // The frame that asked counts as 1 and the five skipped steps bring it to 6. At an ordinary
    // step each 0.8 s wait would take dozens of frames.
    EXPECT_EQ(engine.GetTime().FrameCount(), 6) << "one step per wait";
    EXPECT_EQ(log, (Log{"end"})) << "drawn once";

    engine.FastForward([] { return true; });
    engine.Step(Time::FixedStep);
    // From 6, the frame itself makes 7 and the endless condition uses up the full cap. The step
    // after it adds just 1, so the request does not carry over.
    EXPECT_EQ(engine.GetTime().FrameCount(), 7 + Engine::MaxFastForwardSteps);
    engine.Step(Time::FixedStep);
    EXPECT_EQ(engine.GetTime().FrameCount(), 8 + Engine::MaxFastForwardSteps) << "asked once";
}

TEST_F(EngineTest, ProvidesItsPartsInServices)
{
    Services& services = engine.GetServices();
    EXPECT_EQ(services.Find<Ecs::World>(), &engine.GetWorld());
    EXPECT_EQ(services.Find<SceneManager>(), &engine.GetScenes());
    EXPECT_EQ(services.Find<Scheduler>(), &engine.GetScheduler());
    EXPECT_EQ(services.Find<Tweener>(), &engine.GetTweener());
    EXPECT_EQ(services.Find<Time>(), &engine.GetTime());
    EXPECT_EQ(services.Find<Engine>(), &engine);
    EXPECT_EQ(&engine.ActiveScene().GetServices(), &services);
}

TEST_F(EngineTest, BusyWhileTimedStepsOrTweensRun)
{
    GameObject& object = engine.ActiveScene().CreateObject("Object");
    EXPECT_FALSE(engine.IsBusy());

    engine.GetScheduler().Invoke(object, 0.5f, [] {});
    EXPECT_TRUE(engine.IsBusy());
    EXPECT_TRUE(engine.StepUntilIdle(100));
    EXPECT_EQ(engine.GetTime().FrameCount(), 30);

    engine.GetTweener().Scale(object, {2.0f, 2.0f}, 0.3f);
    EXPECT_TRUE(engine.IsBusy());
    engine.StepSeconds(0.3f);
    EXPECT_EQ(engine.GetTime().FrameCount(), 48);
    EXPECT_FALSE(engine.IsBusy());
    EXPECT_EQ(object.GetTransform().LocalScale, (Vector2{2.0f, 2.0f}));

    engine.GetTweener().Scale(object, {3.0f, 3.0f}, 10.0f);
    EXPECT_FALSE(engine.StepUntilIdle(5));
}

} // namespace
} // namespace Quillaby::Platform::Testing
