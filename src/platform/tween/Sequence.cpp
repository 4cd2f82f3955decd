/*
 * Lays tweens, waits and callbacks out on one timeline and plays them back. The building calls
 * record a start time for each item and move `end`, which serves as the sequence's duration.
 * Tween::SetTime then calls Apply, which hands each due child its own local time and runs a due
 * callback once.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cassert>

namespace Quillaby::Platform
{

namespace
{

// Items due "at" a time summed from frame steps still start despite rounding.
constexpr float StartTolerance = 1e-5f;

} // namespace

void Sequence::Place(Tween& tween, float start)
{
    assert(!tween.Parent && tween.CreatedFrame == CreatedFrame &&
           "append a tween to one sequence, in the frame both were made");
    tween.Parent = this;
    items.push_back({start, &tween, {}, false});
    lastStart = start;
    // Delay and duration are read here, so set them before appending: later changes do not move
    // `end`.
    end = std::max(end, start + tween.Delay() + tween.Duration());
}

Sequence& Sequence::Append(Tween& tween)
{
    Place(tween, end);
    return *this;
}

Sequence& Sequence::Join(Tween& tween)
{
    Place(tween, lastStart);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // With a 0.5 s wait appended at 1 s, a following Join starts at 1 s, alongside the wait.
    lastStart = end;
    end += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(SmallFunction<void()> callback)
{
    items.push_back({end, nullptr, std::move(callback), false});
    lastStart = end;
    return *this;
}

void Sequence::Reset(ObjectRef newTarget)
{
    Tween::Reset(std::move(newTarget));
    items.clear();
    lastStart = 0.0f;
    end = 0.0f;
}

void Sequence::Apply(float time, float)
{
    // Indexed and re-checked: a callback may kill this sequence.
    for (std::size_t i = 0; i < items.size() && !IsFinished(); ++i)
    {
        Item& item = items[i];
        if (item.Done || time + StartTolerance < item.Start)
            continue;
        if (item.Child)
        {
            item.Child->SetTime(time - item.Start);
            item.Done = item.Child->IsFinished();
            continue;
        }
        // Marked before the call, so a callback that completes this sequence does not run again.
        item.Done = true;
        item.Callback();
    }
}

} // namespace Quillaby::Platform
