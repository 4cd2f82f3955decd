/*
 * Captures each step's time and the events queued since the previous step ended.
 */
#include "platform/engine/FrameRecorder.h"

#include "platform/input/InputQueue.h"

namespace Quillaby::Platform
{

float FrameRecorder::BeginStep(float asked)
{
    // The rounding applies whether or not a recording runs.
    const float step = wholeMicroseconds ? MicrosecondStep(asked) : asked;
    if (!recording)
        return step;
    const auto& events = queue.Events();
    // Clamped, because the queue may have shrunk since EndStep and the range must not start past
    // its end.
    const std::size_t first = std::min(queuedByGame, events.size());
    frames.push_back({step, {events.begin() + std::ptrdiff_t(first), events.end()}});
    return step;
}

void FrameRecorder::EndStep()
{
    queuedByGame = queue.Events().size();
}

void FrameRecorder::Start()
{
    frames.clear();
    recording = true;
}

std::vector<JournalFrame> FrameRecorder::Stop()
{
    recording = false;
    return std::exchange(frames, {});
}

} // namespace Quillaby::Platform
