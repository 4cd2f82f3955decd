/*
 * Records pointer events into a list per frame, then replays one list per PushNextFrame call. The
 * builder methods append to the last frame, and the index of the next frame moves only on replay.
 */
#include "platform/input/ScriptedInput.h"

namespace Quillaby::Platform::Input
{

ScriptedInput& ScriptedInput::PressAt(float x, float y)
{
    lastX = x;
    lastY = y;
    frames.back().push_back(InputEvent::PointerDown(x, y));
    return *this;
}

ScriptedInput& ScriptedInput::MoveTo(float x, float y)
{
    lastX = x;
    lastY = y;
    frames.back().push_back(InputEvent::PointerMove(x, y));
    return *this;
}

ScriptedInput& ScriptedInput::Release()
{
    frames.back().push_back(InputEvent::PointerUp(lastX, lastY));
    return *this;
}

ScriptedInput& ScriptedInput::NextFrame()
{
    frames.emplace_back();
    return *this;
}

ScriptedInput& ScriptedInput::Drag(std::span<const ScreenPoint> points)
{
    // With no points nothing is recorded, not even a new frame. Three points fill three frames:
    // press, move, then move with release; a fourth, empty one is opened after them.
    if (points.empty())
        return *this;
    PressAt(points.front().X, points.front().Y);
    for (const ScreenPoint& point : points.subspan(1))
        NextFrame().MoveTo(point.X, point.Y);
    return Release().NextFrame();
}

bool ScriptedInput::PushNextFrame(InputQueue& queue)
{
    if (Finished())
        return false;
    for (const InputEvent& event : frames[next])
        queue.Push(event);
    ++next;
    return true;
}

} // namespace Quillaby::Platform::Input
