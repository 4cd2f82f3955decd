/*
 * Runs a chain as a small state machine: the builder methods append links, and Advance works
 * through them until one has to wait. BeginLink notes when each link starts, and RunLink uses that
 * to decide whether a timed or frame wait has ended. One call can pass several links, but a new
 * wait gets no leftover time from the last.
 */
#include "platform/time/TimedStep.h"

#include "platform/time/Time.h"

#include <cassert>

namespace Quillaby::Platform
{

namespace
{

// Absorbs the rounding of summed frame steps (18 steps of 1/60 make 0.3 s).
constexpr float Tolerance = 1e-5f;

} // namespace

TimedStep::TimedStep(StepHandle handle, ObjectRef owner, const StageClock& clock)
    : handle(handle), owner(std::move(owner)), clock(clock)
{
}

void TimedStep::Reset(StepHandle newHandle, ObjectRef newOwner)
{
    handle = newHandle;
    owner = std::move(newOwner);
    links.clear();
    current = 0;
    linkFrame = 0;
    linkBeganBeforeStage = false;
    lastRepeatFrame = 0;
    elapsed = 0.0f;
    finished = false;
}

TimedStep& TimedStep::WaitSeconds(float seconds)
{
    return Add({Kind::Seconds, seconds, {}, {}});
}

TimedStep& TimedStep::WaitEndOfFrame()
{
    return Add({Kind::EndOfFrame, 0.0f, {}, {}});
}

TimedStep& TimedStep::WaitNextFrame()
{
    return Add({Kind::NextFrame, 0.0f, {}, {}});
}

TimedStep& TimedStep::WaitUntil(SmallFunction<bool()> done)
{
    return Add({Kind::Until, 0.0f, std::move(done), {}});
}

TimedStep& TimedStep::Then(SmallFunction<void()> action)
{
    return Add({Kind::Action, 0.0f, {}, std::move(action)});
}

TimedStep& TimedStep::EveryFrame(SmallFunction<bool()> step)
{
    return Add({Kind::Repeat, 0.0f, std::move(step), {}});
}

TimedStep& TimedStep::Add(Link link)
{
    assert(!finished && "a finished timed step cannot be continued");
    links.push_back(std::move(link));
    if (links.size() == 1)
        BeginLink();
    return *this;
}

void TimedStep::BeginLink()
{
    linkFrame = clock.Clock.FrameCount();
    // In frame 5 before the stage, StageFrame is still 4 and this is true; once the stage has
    // begun it is 5 and this is false.
    linkBeganBeforeStage = clock.StageFrame < linkFrame;
    elapsed = 0.0f;
}

void TimedStep::Advance(float deltaTime)
{
    while (!finished && current < links.size())
    {
        // Checked before each link, so an action that destroys the owner stops the links after it.
        if (!owner.IsAlive())
        {
            finished = true;
            return;
        }
        if (!RunLink(links[current], deltaTime))
            return;
        ++current;
        BeginLink();
    }
    finished = true;
}

bool TimedStep::RunLink(Link& link, float deltaTime)
{
    const int frame = clock.Clock.FrameCount();
    const bool laterFrame = frame > linkFrame;
    const bool seesThisStage = laterFrame || linkBeganBeforeStage;
    switch (link.What)
    {
    case Kind::Seconds:
        // At 60 frames a second, a 0.1 s wait begun in frame 10 adds six steps in frames 11 to 16
        // and ends in 16. A wait of zero seconds ends at once.
        if (laterFrame)
            elapsed += deltaTime;
        return elapsed + Tolerance >= link.Seconds;
    case Kind::EndOfFrame:
        return seesThisStage;
    case Kind::NextFrame:
        return laterFrame;
    case Kind::Until:
        return link.Test();
    case Kind::Action:
        link.Action();
        return true;
    case Kind::Repeat:
        // A repeat begun inside this stage first runs in the next frame. lastRepeatFrame allows
        // one call per frame, and its start value 0 matches no running frame, as they count from
        // 1.
        if (!seesThisStage || lastRepeatFrame == frame)
            return false;
        lastRepeatFrame = frame;
        return !link.Test();
    }
    return true;
}

} // namespace Quillaby::Platform
