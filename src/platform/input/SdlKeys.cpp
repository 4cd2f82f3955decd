/*
 * Maps SDL key codes and gamepad buttons to the game's Key values, with an empty result for
 * anything that has no meaning. KeyOf and KeyOfPadButton hold the mappings for live events;
 * KeyNamed and PadButtonNamed turn a name into SDL's code and go through the same mappings, so
 * named and real presses agree.
 */
#include "platform/input/SdlKeys.h"

#include <string>

namespace Quillaby::Platform::Input
{

namespace
{

// The keypad follows its physical layout, so its corner digits 7, 9, 1 and 3 give the diagonals,
// which no arrow key does.
std::optional<Key> DirectionOf(SDL_Keycode key)
{
    switch (key)
    {
    case SDLK_UP:
    case SDLK_KP_8:
        return Key::Up;
    case SDLK_DOWN:
    case SDLK_KP_2:
        return Key::Down;
    case SDLK_LEFT:
    case SDLK_KP_4:
        return Key::Left;
    case SDLK_RIGHT:
    case SDLK_KP_6:
        return Key::Right;
    case SDLK_KP_7:
        return Key::UpLeft;
    case SDLK_KP_9:
        return Key::UpRight;
    case SDLK_KP_1:
        return Key::DownLeft;
    case SDLK_KP_3:
        return Key::DownRight;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Key> KeyOf(SDL_Keycode key, Uint16 modifiers)
{
    // Alt+Enter is the window's own (fullscreen), not a press.
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT))
        return std::nullopt;
    switch (key)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_TAB:
        return (modifiers & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
    case SDLK_1:
        return Key::Digit1;
    case SDLK_2:
        return Key::Digit2;
    case SDLK_3:
        return Key::Digit3;
    case SDLK_4:
        return Key::Digit4;
    case SDLK_z:
    case SDLK_y:
        // Without Ctrl both letters mean nothing. With it, Y is Redo whether or not Shift is down,
        // and Z is Redo with Shift and Undo without.
        if (!(modifiers & KMOD_CTRL))
            return std::nullopt;
        return key == SDLK_y || (modifiers & KMOD_SHIFT) ? Key::Redo : Key::Undo;
    default:
        // Modifiers are not looked at for directions, so Shift+Up is still Up.
        return DirectionOf(key);
    }
}

std::optional<Key> KeyOfPadButton(SDL_GameControllerButton button)
{
    switch (button)
    {
    case SDL_CONTROLLER_BUTTON_A:
        return Key::Return;
    case SDL_CONTROLLER_BUTTON_B:
        return Key::Escape;
    case SDL_CONTROLLER_BUTTON_START:
        return Key::Pause;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::Right;
    default:
        return std::nullopt;
    }
}

std::optional<Key> KeyNamed(std::string_view sdlKeyName)
{
    // SDL wants a null-terminated string, which a string_view does not promise, hence the copy.
    // The chords are matched here first because SDL's lookup knows single keys and not
    // combinations.
    const std::string name(sdlKeyName);
    if (name == "Shift+Tab")
        return Key::BackTab;
    if (name == "Ctrl+Z")
        return Key::Undo;
    if (name == "Ctrl+Shift+Z")
        return Key::Redo;
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    // The lookup runs with no modifiers, so "Tab" gives Tab, while "Z" alone gives nothing.
    return key == SDLK_UNKNOWN ? std::nullopt : KeyOf(key, KMOD_NONE);
}

std::optional<Key> PadButtonNamed(std::string_view sdlButtonName)
{
    const std::string name(sdlButtonName);
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    return button == SDL_CONTROLLER_BUTTON_INVALID ? std::nullopt : KeyOfPadButton(button);
}

} // namespace Quillaby::Platform::Input
