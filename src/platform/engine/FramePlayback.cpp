/*
 * Feeds recorded steps and their input into the queue in place of live ones.
 */
#include "platform/engine/FramePlayback.h"

#include "platform/input/InputQueue.h"

namespace Quillaby::Platform
{

float FramePlayback::BeginStep(float asked)
{
    // Comes before the end test, so outside input is dropped after the last frame too.
    queue.KeepFirst(queuedByGame);
    if (Finished())
        return asked;
    const JournalFrame& frame = frames[next++];
    for (const Input::InputEvent& event : frame.Events)
        queue.Push(event);
    return frame.Step;
}

void FramePlayback::EndStep()
{
    queuedByGame = queue.Events().size();
}

} // namespace Quillaby::Platform
