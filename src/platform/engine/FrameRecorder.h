#pragma once

#include "platform/engine/IStepJournal.h"
#include "platform/engine/Journal.h"

#include <cstddef>
#include <vector>

namespace Quillaby::Platform
{

namespace Input
{
class InputQueue;
}

// Writes down each step's time and the outside input queued for it, while
// recording; the window's steps in whole microseconds, which a journal
// writes in a few digits.
class FrameRecorder final : public IStepJournal
{
public:
    FrameRecorder(Input::InputQueue& queue, bool wholeMicroseconds)
        : queue(queue), wholeMicroseconds(wholeMicroseconds)
    {
    }

    float BeginStep(float asked) override;
    void EndStep() override;
    bool Replays() const override { return false; }

    // From the next step on, every step is kept; the frames so far are dropped.
    void Start();
    // Keeping stops; the frames kept are handed over.
    std::vector<JournalFrame> Stop();
    bool Recording() const { return recording; }
    // Steps kept so far.
    int FrameCount() const { return int(frames.size()); }

private:
    Input::InputQueue& queue;
    bool wholeMicroseconds;
    bool recording = false;
    // The events the game queued during the last step, at the queue's front.
    std::size_t queuedByGame = 0;
    std::vector<JournalFrame> frames;
};

} // namespace Quillaby::Platform
