#pragma once

#include "platform/input/Key.h"

#include <SDL.h>
#include <optional>

namespace Quillaby::Platform::Input
{

// What a pressed key or gamepad button means to the game, if anything.
std::optional<Key> KeyOf(SDL_Keycode key, Uint16 modifiers);
std::optional<Key> KeyOfPadButton(SDL_GameControllerButton button);

} // namespace Quillaby::Platform::Input
