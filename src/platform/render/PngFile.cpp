/*
 * Decodes an image file through SDL_image and converts the surface to the program's own pixel
 * form. A failed load and a failed conversion end alike, in a message and no image.
 */
#include "platform/render/PngFile.h"

#include "platform/render/SurfaceImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>

namespace Quillaby::Platform::Render
{

std::optional<Image> LoadPng(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    std::optional<Image> image = loaded ? ImageOfSurface(loaded) : std::nullopt;
    // Freed after the conversion has read it; SDL accepts null here.
    SDL_FreeSurface(loaded);
    if (!image)
        std::fprintf(stderr, "render: cannot read %s: %s\n", path.c_str(), IMG_GetError());
    return image;
}

} // namespace Quillaby::Platform::Render
