#pragma once

namespace Quillaby::Platform
{

// Stands at the door of every Engine::Step, so a play can be written down and
// played again exactly: the frame's time step and the input queued for it are
// all that comes from outside (the seed and the rest are set before the first
// step). A recorder writes them down; a playback replaces them with its own.
// Events the game itself queues during a step (a key standing for a tap)
// are not outside input: they come again by themselves on a replay.
class IStepJournal
{
public:
    virtual ~IStepJournal() = default;

    // Before the step: answers the time step to run instead of `asked`.
    virtual float BeginStep(float asked) = 0;
    // After the step, before it is drawn.
    virtual void EndStep() = 0;
    // The steps come from a journal: the window loop paces each frame to its
    // step and does not wait for input while they last.
    virtual bool Replays() const = 0;
};

} // namespace Quillaby::Platform
