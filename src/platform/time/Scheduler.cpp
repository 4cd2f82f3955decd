/*
 * Keeps the running chains in start order and advances each one once per Update, then moves
 * finished ones to a pool that Start draws from before allocating. Cancelling only marks a chain,
 * so it may happen inside an action while Update is walking the list; the entry leaves at the end
 * of the stage.
 */
#include "platform/time/Scheduler.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Quillaby::Platform
{

TimedStep& Scheduler::Start(GameObject& owner)
{
    const StepHandle handle{nextId++};
    if (spares.empty())
        steps.push_back(std::make_unique<TimedStep>(handle, owner.Ref(), clock));
    else
    {
        steps.push_back(std::move(spares.back()));
        spares.pop_back();
        steps.back()->Reset(handle, owner.Ref());
    }
    // The unique_ptr keeps the chain's address fixed when steps grows, so this reference and a
    // chain in the middle of Advance survive further calls to Start.
    return *steps.back();
}

StepHandle Scheduler::WaitSeconds(GameObject& owner, float seconds, SmallFunction<void()> action)
{
    return Start(owner).WaitSeconds(seconds).Then(std::move(action)).Handle();
}

StepHandle Scheduler::WaitEndOfFrame(GameObject& owner, SmallFunction<void()> action)
{
    return Start(owner).WaitEndOfFrame().Then(std::move(action)).Handle();
}

StepHandle Scheduler::WaitNextFrame(GameObject& owner, SmallFunction<void()> action)
{
    return Start(owner).WaitNextFrame().Then(std::move(action)).Handle();
}

StepHandle Scheduler::Invoke(GameObject& owner, float delay, SmallFunction<void()> action)
{
    return WaitSeconds(owner, delay, std::move(action));
}

void Scheduler::Cancel(StepHandle handle)
{
    for (auto& step : steps)
    {
        if (step->Handle() == handle)
            step->Cancel();
    }
}

void Scheduler::CancelAll(const GameObject& owner)
{
    for (auto& step : steps)
    {
        if (step->Owner().Get() == &owner)
            step->Cancel();
    }
}

bool Scheduler::IsRunning(StepHandle handle) const
{
    return std::any_of(steps.begin(), steps.end(),
                       [handle](const auto& step)
                       { return step->Handle() == handle && step->IsRunning(); });
}

int Scheduler::RunningCount() const
{
    return int(std::count_if(steps.begin(), steps.end(),
                             [](const auto& step) { return step->IsRunning(); }));
}

void Scheduler::Update(float deltaTime)
{
    // Must precede the loop: links that begin while it runs compare StageFrame with the frame
    // count to learn that this stage has already begun.
    clock.StageFrame = clock.Clock.FrameCount();
    // Indexed: an action may start new chains, which then begin inside this stage.
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i]->Advance(deltaTime);
    RecycleFinished();
}

void Scheduler::RecycleFinished()
{
    // Compacted by hand, keeping the run order, since std::stable_partition
    // may allocate.
    std::size_t kept = 0;
    // With A finished and B and C running, A moves to spares and leaves a null, B swaps into slot
    // 0 and C into slot 1, and the resize to 2 drops the null.
    for (auto& step : steps)
    {
        if (!step->IsFinished())
        {
            std::swap(steps[kept++], step);
            continue;
        }
        // Emptied now rather than on reuse, so captured state is released instead of waiting in
        // the pool.
        step->Reset({}, {});
        spares.push_back(std::move(step));
    }
    steps.resize(kept);
}

} // namespace Quillaby::Platform
