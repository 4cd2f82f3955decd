#pragma once

#include "platform/input/InputQueue.h"
#include "platform/input/Key.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace Quillaby::Platform::Input
{

// Turns SDL events into queue events. The window loop owns one, tells it the
// window's size in points and in pixels (they differ on HiDPI screens) at
// start and whenever it changes, and hands it every polled event.
// The first finger down is the primary pointer until it lifts; further fingers
// are ignored, and so are the mouse events SDL synthesises from touches.
// Keys and a gamepad's buttons and left stick become KeyDown events.
class SdlInputTranslator
{
public:
    void SetWindowSize(int pointWidth, int pointHeight, int pixelWidth, int pixelHeight);

    // Returns true when the event became a queue event.
    bool Translate(const SDL_Event& event, InputQueue& queue);

private:
    bool TranslateMouse(const SDL_Event& event, InputQueue& queue) const;
    bool TranslateFinger(const SDL_Event& event, InputQueue& queue);
    bool TranslateWindow(const SDL_Event& event, InputQueue& queue);
    bool TranslateKey(const SDL_Event& event, InputQueue& queue);
    bool TranslateStick(const SDL_Event& event, InputQueue& queue);
    static bool Push(std::optional<Key> key, InputQueue& queue);
    float ScaleX() const;
    float ScaleY() const;

    static constexpr int StickThreshold = 16000;
    static constexpr int StickRelease = 8000;

    std::optional<std::int64_t> primaryFinger;
    int stickLeanX = 0;
    int stickLeanY = 0;
    int pointWidth = 1;
    int pointHeight = 1;
    int pixelWidth = 1;
    int pixelHeight = 1;
};

} // namespace Quillaby::Platform::Input
