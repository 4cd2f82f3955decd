#include "platform/render/SvgRasteriser.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Quillaby::Platform::Render
{
namespace
{

SDL_Surface* Load(const std::string& path, int width, int height)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return nullptr;
    SDL_Surface* surface =
        width > 0 ? IMG_LoadSizedSVG_RW(file, width, height) : IMG_LoadSVG_RW(file);
    SDL_RWclose(file);
    return surface;
}

Image ToImage(SDL_Surface* surface)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w * rgba->h * 4))};
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.PixelAt(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w * 4));
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

std::optional<SvgRaster> RasteriseSvg(const std::string& path, float scale, int maxSide)
{
    SDL_Surface* natural = Load(path, 0, 0);
    if (!natural)
    {
        std::fprintf(stderr, "render: cannot read the SVG %s: %s\n", path.c_str(), SDL_GetError());
        return std::nullopt;
    }
    SvgRaster raster{{}, natural->w, natural->h};
    scale = std::min(scale, float(maxSide) / float(std::max(natural->w, natural->h)));
    SDL_Surface* sized = natural;
    if (scale != 1.0f)
    {
        sized = Load(path, int(std::ceil(float(natural->w) * scale)),
                     int(std::ceil(float(natural->h) * scale)));
        SDL_FreeSurface(natural);
        if (!sized)
        {
            std::fprintf(stderr, "render: cannot rasterise %s: %s\n", path.c_str(), SDL_GetError());
            return std::nullopt;
        }
    }
    raster.Pixels = ToImage(sized);
    SDL_FreeSurface(sized);
    return raster;
}

} // namespace Quillaby::Platform::Render
