#pragma once

#include "platform/input/InputQueue.h"
#include "platform/input/ScreenPoint.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Quillaby::Platform::Input
{

// A pointer script for tests and tools, written frame by frame:
//   script.PressAt(10, 20).NextFrame().MoveTo(30, 20).NextFrame().Release();
// Each PushNextFrame hands the events of one frame to the queue, exactly as
// the window loop would between two frames.
class ScriptedInput
{
public:
    ScriptedInput() : frames(1) {}

    ScriptedInput& PressAt(float x, float y);
    ScriptedInput& MoveTo(float x, float y);
    // Releases where the pointer last was.
    ScriptedInput& Release();
    ScriptedInput& NextFrame();
    // A press on the first point, one move per frame through the others, and
    // a release in the frame of the last move; ends on a fresh frame.
    ScriptedInput& Drag(std::span<const ScreenPoint> points);

    // Returns false once every frame has been pushed (then pushes nothing).
    bool PushNextFrame(InputQueue& queue);
    bool Finished() const { return next >= frames.size(); }

private:
    std::vector<std::vector<InputEvent>> frames;
    std::size_t next = 0;
    float lastX = 0.0f;
    float lastY = 0.0f;
};

} // namespace Quillaby::Platform::Input
