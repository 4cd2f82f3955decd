#pragma once

#include <optional>
#include <string_view>

namespace Quillaby::Platform::Input
{

// The keys the game gives a meaning, from the keyboard or a gamepad's buttons.
// The eight directions come from the arrows, the numeric pad and the d-pad;
// BackTab is Shift+Tab; Pause is a gamepad's Start.
enum class Key
{
    Escape,
    Return,
    Space,
    Tab,
    BackTab,
    Up,
    Down,
    Left,
    Right,
    UpLeft,
    UpRight,
    DownLeft,
    DownRight,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Pause,
    // Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y.
    Undo,
    Redo,
};

// By SDL's key names ("Escape", "Return", "Keypad 9", "Left" ...); none for
// a key the game gives no meaning.
std::optional<Key> KeyNamed(std::string_view sdlKeyName);
// By SDL's game controller button names ("a", "b", "start", "dpright" ...).
std::optional<Key> PadButtonNamed(std::string_view sdlButtonName);

} // namespace Quillaby::Platform::Input
