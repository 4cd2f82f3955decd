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

// Plays a journal's frames: each step takes the recorded time and input, and
// any other outside input is dropped (the game's own queued events stay).
// Past the last frame the steps are as asked, still without outside input.
class FramePlayback final : public IStepJournal
{
public:
    FramePlayback(Input::InputQueue& queue, std::vector<JournalFrame> frames)
        : queue(queue), frames(std::move(frames))
    {
    }

    float BeginStep(float asked) override;
    void EndStep() override;
    bool Replays() const override { return !Finished(); }

    bool Finished() const { return next >= frames.size(); }
    // The frame the next step plays (0 first).
    std::size_t NextFrame() const { return next; }
    std::size_t FrameCount() const { return frames.size(); }
    const JournalFrame& Frame(std::size_t index) const { return frames[index]; }

private:
    Input::InputQueue& queue;
    std::vector<JournalFrame> frames;
    std::size_t next = 0;
    std::size_t queuedByGame = 0;
};

} // namespace Quillaby::Platform
