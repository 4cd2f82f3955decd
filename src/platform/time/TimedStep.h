#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/time/SmallFunction.h"
#include "platform/time/StepHandle.h"

#include <vector>

namespace Quillaby::Platform
{

class Time;

// Where the frame stands, shared by a Scheduler and its chains: a wait that
// begins before this frame's step stage may end in it.
struct StageClock
{
    const Time& Clock;
    int StageFrame = 0;
};

// A chain of waits and actions owned by a scene object, run by the Scheduler
// after the behaviours' Update. Build it right after Scheduler::Start:
//   scheduler.Start(owner).WaitSeconds(0.1f).Then(press).WaitNextFrame().Then(release);
// An action runs in the same frame as the wait before it ends. A wait begins
// when the link before it ends, and the frame it begins in is not counted:
// WaitSeconds counts the steps of later frames; WaitEndOfFrame ends in this
// frame's step stage (the next one when it begins inside that stage);
// WaitNextFrame ends in the next frame's stage. The chain stops, without
// running anything more, when its owner is destroyed or it is cancelled; an
// inactive owner does not pause it. The Scheduler reuses a finished chain, so
// keep the reference only while building it; callbacks with small captures
// (up to 48 bytes) are stored without allocating.
class TimedStep
{
public:
    TimedStep(StepHandle handle, ObjectRef owner, const StageClock& clock);

    TimedStep& WaitSeconds(float seconds);
    TimedStep& WaitEndOfFrame();
    TimedStep& WaitNextFrame();
    // Ends in the first step stage in which `done` answers true.
    TimedStep& WaitUntil(SmallFunction<bool()> done);
    TimedStep& Then(SmallFunction<void()> action);
    // Calls `step` once per frame until it answers false (a hand-written fade).
    TimedStep& EveryFrame(SmallFunction<bool()> step);

    StepHandle Handle() const { return handle; }
    bool IsFinished() const { return finished; }
    bool IsRunning() const { return !finished && owner.IsAlive(); }
    const ObjectRef& Owner() const { return owner; }

    // Runs as far as the chain can get in this frame's step stage.
    void Advance(float deltaTime);
    void Cancel() { finished = true; }

private:
    friend class Scheduler;

    enum class Kind
    {
        Seconds,
        EndOfFrame,
        NextFrame,
        Until,
        Action,
        Repeat,
    };

    struct Link
    {
        Kind What;
        float Seconds = 0.0f;
        SmallFunction<bool()> Test;
        SmallFunction<void()> Action;
    };

    // Back to an empty chain, keeping storage, so the Scheduler can reuse it.
    void Reset(StepHandle newHandle, ObjectRef newOwner);
    TimedStep& Add(Link link);
    // True when the link ended in this stage.
    bool RunLink(Link& link, float deltaTime);
    void BeginLink();

    StepHandle handle;
    ObjectRef owner;
    const StageClock& clock;
    std::vector<Link> links;
    std::size_t current = 0;
    int linkFrame = 0;
    bool linkBeganBeforeStage = false;
    int lastRepeatFrame = 0;
    float elapsed = 0.0f;
    bool finished = false;
};

} // namespace Quillaby::Platform
