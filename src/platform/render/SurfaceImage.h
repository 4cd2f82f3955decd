#pragma once

#include "platform/render/Image.h"

#include <optional>

struct SDL_Surface;

namespace Quillaby::Platform::Render
{

// The pixels of a surface of any format as an Image; none when SDL cannot
// convert them (SDL_GetError says why). The surface stays the caller's.
std::optional<Image> ImageOfSurface(SDL_Surface* surface);

} // namespace Quillaby::Platform::Render
