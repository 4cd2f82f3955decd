#pragma once

#include "platform/input/InputQueue.h"
#include "platform/input/ScreenPoint.h"

#include <span>
#include <vector>

namespace Quillaby::Platform::Input
{

// The input of one frame: the primary pointer latched from the queue by
// BeginFrame, which the frame loop calls once before anything reads it.
// A press and a release inside one frame are both reported in that frame
// (Pressed and Released true, Held false), so a quick tap is never lost.
class FrameInput
{
public:
    InputQueue& Queue() { return queue; }

    void BeginFrame();

    bool PrimaryPressedThisFrame() const { return pressed; }
    // True while the pointer is down at the end of the frame's events.
    bool PrimaryHeld() const { return held; }
    bool PrimaryReleasedThisFrame() const { return released; }
    ScreenPoint PrimaryPosition() const { return position; }
    // Every position the pointer was reported at this frame, in order, after
    // where it stood when the frame began: a fast swipe's whole way.
    std::span<const ScreenPoint> PrimaryPath() const { return path; }
    float WheelThisFrame() const { return wheel; }
    // The keys pressed this frame, in order (a held key repeats).
    std::span<const Key> KeysThisFrame() const { return keys; }
    bool QuitRequested() const { return quit; }
    // 0 × 0 until the first WindowResize event.
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    // True when the last BeginFrame drained at least one event.
    bool HadEvents() const { return hadEvents; }

private:
    void Apply(const InputEvent& event);

    InputQueue queue;
    ScreenPoint position;
    std::vector<ScreenPoint> path;
    std::vector<Key> keys;
    float wheel = 0.0f;
    int screenWidth = 0;
    int screenHeight = 0;
    bool pressed = false;
    bool held = false;
    bool released = false;
    bool quit = false;
    bool hadEvents = false;
};

} // namespace Quillaby::Platform::Input
