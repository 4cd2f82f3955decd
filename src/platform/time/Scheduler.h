#pragma once

#include "platform/time/TimedStep.h"

#include <memory>
#include <vector>

namespace Quillaby::Platform
{

class GameObject;

// Runs the timed steps of every scene object, once per frame after the
// behaviours' Update (see TimedStep for when each wait ends). Finished chains
// are kept and reused, so once as many have run at a time as a frame needs,
// starting chains does not allocate.
class Scheduler
{
public:
    explicit Scheduler(const Time& time) : clock{time} {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // An empty chain to fill with waits and actions (see TimedStep).
    TimedStep& Start(GameObject& owner);
    StepHandle WaitSeconds(GameObject& owner, float seconds, SmallFunction<void()> action);
    StepHandle WaitEndOfFrame(GameObject& owner, SmallFunction<void()> action);
    StepHandle WaitNextFrame(GameObject& owner, SmallFunction<void()> action);
    // Calls `action` after `delay` seconds of game time.
    StepHandle Invoke(GameObject& owner, float delay, SmallFunction<void()> action);

    void Cancel(StepHandle handle);
    void CancelAll(const GameObject& owner);
    bool IsRunning(StepHandle handle) const;
    // Chains not yet finished, whose owner is still alive.
    int RunningCount() const;

    // The step stage of the frame, called by the engine.
    void Update(float deltaTime);

private:
    void RecycleFinished();

    StageClock clock;
    std::vector<std::unique_ptr<TimedStep>> steps;
    std::vector<std::unique_ptr<TimedStep>> spares;
    std::uint32_t nextId = 1;
};

} // namespace Quillaby::Platform
