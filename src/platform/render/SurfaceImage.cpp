/*
 * Converts to four bytes per pixel in R, G, B, A order, whatever the machine's byte order, then
 * copies into an Image and frees the converted surface.
 */
#include "platform/render/SurfaceImage.h"

#include <SDL.h>
#include <cstring>

namespace Quillaby::Platform::Render
{

std::optional<Image> ImageOfSurface(SDL_Surface* surface)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return std::nullopt;
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w * rgba->h * 4))};
    // Row by row, because the pitch may exceed width × 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.PixelAt(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w * 4));
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace Quillaby::Platform::Render
