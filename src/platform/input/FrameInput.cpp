/*
 * Folds the queued events into one frame's input: BeginFrame resets what lasts a single frame,
 * applies the events in order and empties the queue. Position, held, quit and screen size carry
 * over.
 */
#include "platform/input/FrameInput.h"

namespace Quillaby::Platform::Input
{

void FrameInput::BeginFrame()
{
    pressed = false;
    released = false;
    wheel = 0.0f;
    hadEvents = !queue.Empty();
    path.clear();
    keys.clear();
    // The path starts where the last frame ended, so it has a point even without events.
    path.push_back(position);
    for (const InputEvent& event : queue.Events())
        Apply(event);
    queue.Clear();
}

void FrameInput::Apply(const InputEvent& event)
{
    switch (event.Type)
    {
    case InputEventType::PointerDown:
        position = {event.X, event.Y};
        path.push_back(position);
        // A press and its release within one frame leave both flags set and held false.
        pressed = pressed || !held;
        held = true;
        break;
    case InputEventType::PointerMove:
        position = {event.X, event.Y};
        path.push_back(position);
        break;
    case InputEventType::PointerUp:
        position = {event.X, event.Y};
        path.push_back(position);
        released = released || held;
        held = false;
        break;
    case InputEventType::Wheel:
        wheel += event.WheelY;
        break;
    case InputEventType::Quit:
        quit = true;
        break;
    case InputEventType::WindowResize:
        screenWidth = event.Width;
        screenHeight = event.Height;
        break;
    case InputEventType::KeyDown:
        keys.push_back(event.Pressed);
        break;
    }
}

} // namespace Quillaby::Platform::Input
