#pragma once

#include "platform/time/TimedStep.h"

#include <memory>
#include <vector>

namespace Quillaby::Platform
{

class GameObject;

// Runs the timed steps of every scene object, once per frame after the
// behaviours' Update (see TimedStep for when each wait ends).
class Scheduler
{
public:
    explicit Scheduler(const Time& time) : clock{time} {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // An empty chain to fill with waits and actions (see TimedStep).
    TimedStep& Start(GameObject& owner);
    StepHandle WaitSeconds(GameObject& owner, float seconds, std::function<void()> action);
    StepHandle WaitEndOfFrame(GameObject& owner, std::function<void()> action);
    StepHandle WaitNextFrame(GameObject& owner, std::function<void()> action);
    // Calls `action` after `delay` seconds of game time.
    StepHandle Invoke(GameObject& owner, float delay, std::function<void()> action);

    void Cancel(StepHandle handle);
    void CancelAll(const GameObject& owner);
    bool IsRunning(StepHandle handle) const;
    // Chains not yet finished, whose owner is still alive.
    int RunningCount() const;

    // The step stage of the frame, called by the engine.
    void Update(float deltaTime);

private:
    StageClock clock;
    std::vector<std::unique_ptr<TimedStep>> steps;
    std::uint32_t nextId = 1;
};

} // namespace Quillaby::Platform
