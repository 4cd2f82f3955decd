/*
 * Drives the frame. Step takes its time from the journal if there is one, advances the game once,
 * repeats that in long steps while a fast-forward asks for it, and only then runs the frame-end
 * hooks, so the steps in between get none. The other stepping methods loop over Step until their
 * own condition is met.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

namespace Quillaby::Platform
{

Engine::Engine()
{
    services.Provide(*this);
    services.Provide(world);
    services.Provide(time);
    services.Provide(scheduler);
    services.Provide(tweener);
    services.Provide(scenes);
}

Engine::~Engine() = default;

void Engine::RunHooks(const std::vector<Hook>& hooks)
{
    for (const Hook& hook : hooks)
        hook();
}

void Engine::Step(float deltaTime)
{
    if (journal)
        deltaTime = journal->BeginStep(deltaTime);
    lastStep = deltaTime;
    Advance(deltaTime);
    for (int i = 0; fastForward && i < MaxFastForwardSteps; ++i)
    {
        if (!fastForward())
            break;
        Advance(FastForwardStep);
    }
    // Cleared even if the step cap ended the loop, so a request never outlives its Step.
    fastForward = nullptr;
    if (journal)
        journal->EndStep();
    RunHooks(frameEndHooks);
}

void Engine::Advance(float deltaTime)
{
    time.BeginFrame(deltaTime);
    // Cleared on every advance, so after a fast-forward only the last step's asks remain.
    wakeRequest.reset();
    scenes.BeginFrame();
    RunHooks(frameStartHooks);
    world.Update();
    scenes.UpdateBehaviours(deltaTime);
    scheduler.Update(deltaTime);
    world.UpdateLateSimulation();
    tweener.Update(deltaTime);
    scenes.DestroyPending();
    scenes.EndFrame();
}

void Engine::StepFrames(int count, float deltaTime)
{
    for (int i = 0; i < count; ++i)
        Step(deltaTime);
}

void Engine::StepSeconds(float seconds, float deltaTime)
{
    // The tolerance keeps 0.3 s at 60 fps at 18 frames despite float rounding.
    const double end = time.TimeSinceStart() + seconds - 1e-6;
    while (time.TimeSinceStart() < end)
        Step(deltaTime);
}

bool Engine::StepUntilIdle(int maxFrames, float deltaTime)
{
    for (int i = 0; i < maxFrames && IsBusy(); ++i)
        Step(deltaTime);
    // Asked afresh, because the loop may also have ended on maxFrames.
    return !IsBusy();
}

void Engine::WakeWithin(float seconds)
{
    // Asks of 0.5, 0.2 and 0.3 leave 0.2.
    wakeRequest = wakeRequest ? std::min(*wakeRequest, seconds) : seconds;
}

bool Engine::IsBusy() const
{
    return (journal && journal->Replays()) || scheduler.RunningCount() > 0 ||
           tweener.RunningCount() > 0 || scenes.IsLoadPending() || scenes.IsStarting() ||
           std::any_of(busyTests.begin(), busyTests.end(), [](const auto& test) { return test(); });
}

} // namespace Quillaby::Platform
