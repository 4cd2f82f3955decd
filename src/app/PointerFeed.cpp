/*
 * Keeps pointer events in a queue of frames: Push adds to the back one, and Feed sends the front
 * one to the input queue and drops it.
 */
#include "app/PointerFeed.h"

namespace Quillaby
{

using Platform::Input::InputEvent;

void PointerFeed::Tap(Platform::Vector2 at)
{
    // Shares a frame with the release of a tap still waiting before it.
    Push(InputEvent::PointerDown(at.X, at.Y));
    NextFrame();
    Push(InputEvent::PointerUp(at.X, at.Y));
}

void PointerFeed::Push(const InputEvent& event)
{
    if (frames.empty())
        frames.emplace_back();
    frames.back().push_back(event);
}

void PointerFeed::NextFrame()
{
    frames.emplace_back();
}

void PointerFeed::Feed(Platform::Input::InputQueue& queue)
{
    if (frames.empty())
        return;
    for (const InputEvent& event : frames.front())
        queue.Push(event);
    frames.pop_front();
}

} // namespace Quillaby
