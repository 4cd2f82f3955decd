#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/InputQueue.h"
#include "platform/scene/Vector2.h"

#include <deque>
#include <vector>

namespace Quillaby
{

// Pointer events that keys stand for, handed to the input queue frame by
// frame, so the game hears them exactly as it hears a finger.
class PointerFeed
{
public:
    // A press and, a frame later, its release.
    void Tap(Platform::Vector2 at);
    // Added to the frame being fed next.
    void Push(const Platform::Input::InputEvent& event);
    // Starts a new frame of events after the ones fed so far.
    void NextFrame();
    // Hands one frame's events to the queue.
    void Feed(Platform::Input::InputQueue& queue);
    bool Empty() const { return frames.empty(); }

private:
    std::deque<std::vector<Platform::Input::InputEvent>> frames;
};

} // namespace Quillaby
