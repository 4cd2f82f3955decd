/*
 * Each SDL event goes through Translate, which picks a handler by event type; a handler pushes at
 * most one event on the queue and returns whether it did. Mouse positions arrive in points and are
 * scaled to pixels by the sizes SetWindowSize stored, while finger positions are fractions of the
 * window. Between calls the translator remembers the primary finger, the lean of each stick axis
 * and the window sizes, so events must be handed over in the order they happened.
 */
#include "platform/input/SdlInputTranslator.h"

#include "platform/input/SdlKeys.h"

#include <SDL.h>
#include <cstdlib>

namespace Quillaby::Platform::Input
{

// Sizes of zero or less become 1, so ScaleX and ScaleY never divide by zero.
void SdlInputTranslator::SetWindowSize(int pointW, int pointH, int pixelW, int pixelH)
{
    pointWidth = pointW > 0 ? pointW : 1;
    pointHeight = pointH > 0 ? pointH : 1;
    pixelWidth = pixelW > 0 ? pixelW : 1;
    pixelHeight = pixelH > 0 ? pixelH : 1;
}

bool SdlInputTranslator::Translate(const SDL_Event& event, InputQueue& queue)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return TranslateMouse(event, queue);
    case SDL_MOUSEWHEEL:
        // SDL marks mouse events it makes from touches with this id; the finger events already
        // carry the same gesture, so letting these through would report it twice.
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            return false;
        queue.Push(InputEvent::Wheel(event.wheel.preciseY));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return TranslateFinger(event, queue);
    case SDL_WINDOWEVENT:
        return TranslateWindow(event, queue);
    case SDL_QUIT:
        queue.Push(InputEvent::Quit());
        return true;
    case SDL_KEYDOWN:
        return TranslateKey(event, queue);
    case SDL_CONTROLLERBUTTONDOWN:
        return Push(KeyOfPadButton(SDL_GameControllerButton(event.cbutton.button)), queue);
    case SDL_CONTROLLERAXISMOTION:
        return TranslateStick(event, queue);
    default:
        return false;
    }
}

bool SdlInputTranslator::TranslateMouse(const SDL_Event& event, InputQueue& queue) const
{
    if (event.type == SDL_MOUSEMOTION)
    {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        queue.Push(InputEvent::PointerMove(event.motion.x * ScaleX(), event.motion.y * ScaleY()));
        return true;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT)
        return false;
    float x = button.x * ScaleX();
    float y = button.y * ScaleY();
    queue.Push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(x, y)
                                                 : InputEvent::PointerUp(x, y));
    return true;
}

bool SdlInputTranslator::TranslateFinger(const SDL_Event& event, InputQueue& queue)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives finger positions as fractions of the window, so they are multiplied by the pixel
    // size itself: 0.5 in a window 1600 pixels wide is 800.
    float x = finger.x * pixelWidth;
    float y = finger.y * pixelHeight;
    if (event.type == SDL_FINGERDOWN)
    {
        if (primaryFinger)
            return false;
        primaryFinger = finger.fingerId;
        queue.Push(InputEvent::PointerDown(x, y));
        return true;
    }
    // With no primary finger the optional is empty and differs from any id, so a finger still
    // resting after the primary lifted stays ignored until a new touch begins.
    if (primaryFinger != finger.fingerId)
        return false;
    if (event.type == SDL_FINGERUP)
    {
        primaryFinger.reset();
        queue.Push(InputEvent::PointerUp(x, y));
    }
    else
        queue.Push(InputEvent::PointerMove(x, y));
    return true;
}

bool SdlInputTranslator::TranslateWindow(const SDL_Event& event, InputQueue& queue)
{
    if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED)
        return false;
    // The event brings the new size in points, so the pixel size comes from the old ratio, which
    // must be read before SetWindowSize overwrites it. From 800 points and 1600 pixels, a resize
    // to 1000 points gives int(1000 * 2 + 0.5) = 2000 pixels.
    float scaleX = ScaleX();
    float scaleY = ScaleY();
    SetWindowSize(event.window.data1, event.window.data2, int(event.window.data1 * scaleX + 0.5f),
                  int(event.window.data2 * scaleY + 0.5f));
    queue.Push(InputEvent::WindowResize(pixelWidth, pixelHeight));
    return true;
}

bool SdlInputTranslator::Push(std::optional<Key> key, InputQueue& queue)
{
    if (!key)
        return false;
    queue.Push(InputEvent::KeyDown(*key));
    return true;
}

bool SdlInputTranslator::TranslateKey(const SDL_Event& event, InputQueue& queue)
{
    const std::optional<Key> key = KeyOf(event.key.keysym.sym, event.key.keysym.mod);
    // A held arrow or Tab walks on; a held Enter, Space or Esc acts once.
    const bool walks = key && *key != Key::Return && *key != Key::Space && *key != Key::Escape;
    // A key without a meaning counts as not walking; its first press gets past this line and is
    // turned down by Push.
    if (event.key.repeat && !walks)
        return false;
    return Push(key, queue);
}

bool SdlInputTranslator::TranslateStick(const SDL_Event& event, InputQueue& queue)
{
    const SDL_ControllerAxisEvent& motion = event.caxis;
    const bool horizontal = motion.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && motion.axis != SDL_CONTROLLER_AXIS_LEFTY)
        return false;
    // One step each time the stick leans past the threshold; it must come
    // back near the middle (or swing over to the other side) before the next.
    int& lean = horizontal ? stickLeanX : stickLeanY;
    const int value = motion.value;
    // After 17000 has sent a step, 12000 on the same side is still at or above StickRelease and
    // sends nothing; 7000 clears the lean, and the next 17000 steps again. The gap between the two
    // limits keeps a stick trembling around 16000 from sending a burst of steps.
    if (lean != 0 && std::abs(value) >= StickRelease && (value > 0) == (lean > 0))
        return false;
    lean = 0;
    const int now = value > StickThreshold ? 1 : value < -StickThreshold ? -1 : 0;
    if (now == 0)
        return false;
    lean = now;
    if (horizontal)
        return Push(now > 0 ? Key::Right : Key::Left, queue);
    // SDL's vertical axis grows downwards, so a positive lean is Down.
    return Push(now > 0 ? Key::Down : Key::Up, queue);
}

float SdlInputTranslator::ScaleX() const
{
    return float(pixelWidth) / float(pointWidth);
}

float SdlInputTranslator::ScaleY() const
{
    return float(pixelHeight) / float(pointHeight);
}

} // namespace Quillaby::Platform::Input
