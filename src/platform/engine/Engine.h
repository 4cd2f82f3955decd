#pragma once

#include "platform/ecs/World.h"
#include "platform/engine/IStepJournal.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweener.h"

#include <functional>
#include <optional>
#include <vector>

namespace Quillaby::Platform
{

// The headless frame. Owns the entity world, the scenes, the clock, the timed
// steps and the tweens, and provides each of them (and itself) in Services.
// One Step runs, in this order: frame-start hooks (input latch) → World::Update
// (simulation group, barrier, presentation group) → behaviours' Start/Update →
// timed steps → late simulation group → tweens → deferred destroys → pending
// scene load → frame-end hooks (draw). Without a window nothing registers a
// draw hook.
class Engine
{
public:
    using Hook = std::function<void()>;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Services& GetServices() { return services; }
    Ecs::World& GetWorld() { return world; }
    SceneManager& GetScenes() { return scenes; }
    Scene& ActiveScene() { return scenes.ActiveScene(); }
    const Time& GetTime() const { return time; }
    Scheduler& GetScheduler() { return scheduler; }
    Tweener& GetTweener() { return tweener; }

    // Registered once by the module that owns the work; run every frame in
    // registration order.
    void AddFrameStartHook(Hook hook) { frameStartHooks.push_back(std::move(hook)); }
    void AddFrameEndHook(Hook hook) { frameEndHooks.push_back(std::move(hook)); }
    // Work of a module's own that needs frames to go on without input (a
    // service's callbacks waiting, a video playing); IsBusy asks every test.
    void AddBusyTest(std::function<bool()> test) { busyTests.push_back(std::move(test)); }

    void Step(float deltaTime);
    void StepFrames(int count, float deltaTime = Time::FixedStep);
    // Steps until at least `seconds` of game time have passed.
    void StepSeconds(float seconds, float deltaTime = Time::FixedStep);
    // Frames until nothing is busy, at most `maxFrames`; answers whether it got idle.
    bool StepUntilIdle(int maxFrames, float deltaTime = Time::FixedStep);

    // Null: none. Must outlive its use; one at a time.
    void SetJournal(IStepJournal* stepJournal) { journal = stepJournal; }
    IStepJournal* Journal() const { return journal; }
    // The time step of the last Step, as its journal answered it (a
    // playback's recorded step), else as asked.
    float LastStep() const { return lastStep; }

    // Frames per second the window loop aims at while busy (SetFps sets it).
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    // A tween or timed step runs, a scene load waits or its scene is starting,
    // or a busy test's work waits: the window loop must keep stepping rather
    // than block on input.
    bool IsBusy() const;

    // Asked during a frame by something that moves slowly on its own and
    // changes nothing until then (a bob stepping a few times a second): an
    // idle window loop waits for input at most `seconds`, and that wait
    // counts as game time. The shortest ask of the frame counts; none is left
    // at the start of the next frame.
    void WakeWithin(float seconds);
    std::optional<float> WakeRequest() const { return wakeRequest; }

    // Asked during a frame: before the frame is drawn, steps on while `going`
    // answers true (at most MaxFastForwardSteps), each step long enough to end
    // every fall, blast delay and timed step of the game in one go. The events
    // come in the same order as at the frame rate, so what a skip ends with is
    // what the unskipped run ends with.
    void FastForward(std::function<bool()> going) { fastForward = std::move(going); }
    static constexpr float FastForwardStep = 1.0f;
    static constexpr int MaxFastForwardSteps = 600;

private:
    static void RunHooks(const std::vector<Hook>& hooks);
    // One step of the frame, everything but the frame-end hooks.
    void Advance(float deltaTime);

    Services services;
    Ecs::World world;
    Time time;
    Scheduler scheduler{time};
    Tweener tweener{time};
    SceneManager scenes{services};
    std::vector<Hook> frameStartHooks;
    std::vector<Hook> frameEndHooks;
    std::vector<std::function<bool()>> busyTests;
    int targetFrameRate = 60;
    std::optional<float> wakeRequest;
    std::function<bool()> fastForward;
    IStepJournal* journal = nullptr;
    float lastStep = 0.0f;
};

} // namespace Quillaby::Platform
