#pragma once

#include "platform/input/Key.h"

namespace Quillaby::Platform::Input
{

enum class InputEventType
{
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Quit,
    WindowResize,
    KeyDown,
};

// One event of the single input stream. Pointer events carry the position in
// window pixels (origin top-left); Wheel carries the scroll in WheelY (positive
// away from the user); WindowResize carries the new size in pixels.
struct InputEvent
{
    InputEventType Type = InputEventType::PointerMove;
    float X = 0.0f;
    float Y = 0.0f;
    float WheelY = 0.0f;
    int Width = 0;
    int Height = 0;
    Input::Key Pressed = Input::Key::Escape;

    static InputEvent PointerDown(float x, float y) { return {InputEventType::PointerDown, x, y}; }
    static InputEvent PointerMove(float x, float y) { return {InputEventType::PointerMove, x, y}; }
    static InputEvent PointerUp(float x, float y) { return {InputEventType::PointerUp, x, y}; }
    static InputEvent Wheel(float wheelY) { return {InputEventType::Wheel, 0, 0, wheelY}; }
    static InputEvent Quit() { return {InputEventType::Quit}; }
    static InputEvent WindowResize(int width, int height)
    {
        return {InputEventType::WindowResize, 0, 0, 0, width, height};
    }
    static InputEvent KeyDown(Key key) { return {InputEventType::KeyDown, 0, 0, 0, 0, 0, key}; }

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

} // namespace Quillaby::Platform::Input
