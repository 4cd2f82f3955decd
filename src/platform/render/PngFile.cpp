#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstring>

namespace Quillaby::Platform::Render
{

std::optional<Image> LoadPng(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba)
    {
        std::fprintf(stderr, "render: cannot read %s: %s\n", path.c_str(), IMG_GetError());
        return std::nullopt;
    }
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w * rgba->h * 4))};
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.PixelAt(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w * 4));
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace Quillaby::Platform::Render
