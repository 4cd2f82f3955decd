#include "platform/render/SvgRasteriser.h"

#include "platform/render/SurfaceImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <utility>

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

} // namespace

std::optional<SvgRaster> RasteriseSvg(const std::string& path, float scale, int maxSide,
                                      PixelSize natural)
{
    SDL_Surface* surface = nullptr;
    if (natural.Width <= 0 || natural.Height <= 0)
    {
        surface = Load(path, 0, 0);
        if (!surface)
        {
            std::fprintf(stderr, "render: cannot read the SVG %s: %s\n", path.c_str(),
                         SDL_GetError());
            return std::nullopt;
        }
        natural = {surface->w, surface->h};
    }
    scale = std::min(scale, float(maxSide) / float(std::max(natural.Width, natural.Height)));
    if (scale != 1.0f || !surface)
    {
        SDL_FreeSurface(surface);
        surface = Load(path, int(std::ceil(float(natural.Width) * scale)),
                       int(std::ceil(float(natural.Height) * scale)));
        if (!surface)
        {
            std::fprintf(stderr, "render: cannot rasterise %s: %s\n", path.c_str(), SDL_GetError());
            return std::nullopt;
        }
    }
    std::optional<Image> image = ImageOfSurface(surface);
    SDL_FreeSurface(surface);
    if (!image)
    {
        std::fprintf(stderr, "render: cannot convert %s: %s\n", path.c_str(), SDL_GetError());
        return std::nullopt;
    }
    return SvgRaster{std::move(*image), natural.Width, natural.Height};
}

std::vector<std::optional<SvgRaster>> RasteriseSvgs(const std::vector<SvgJob>& jobs)
{
    // SDL_image's SVG loader keeps no state between calls, so files load in parallel.
    std::vector<std::future<std::optional<SvgRaster>>> running;
    running.reserve(jobs.size());
    for (const SvgJob& job : jobs)
    {
        running.push_back(std::async(std::launch::async,
                                     [&job]() -> std::optional<SvgRaster>
                                     {
                                         if (job.Path.empty())
                                             return std::nullopt;
                                         return RasteriseSvg(job.Path, job.Scale, job.MaxSide,
                                                             job.Natural);
                                     }));
    }
    std::vector<std::optional<SvgRaster>> rasters;
    rasters.reserve(jobs.size());
    for (auto& result : running)
        rasters.push_back(result.get());
    return rasters;
}

} // namespace Quillaby::Platform::Render
