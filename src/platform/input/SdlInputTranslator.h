#pragma once

#include "platform/input/InputQueue.h"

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
    float ScaleX() const;
    float ScaleY() const;

    std::optional<std::int64_t> primaryFinger;
    int pointWidth = 1;
    int pointHeight = 1;
    int pixelWidth = 1;
    int pixelHeight = 1;
};

} // namespace Quillaby::Platform::Input
