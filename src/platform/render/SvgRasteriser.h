#pragma once

#include "platform/render/PixelSize.h"
#include "platform/render/SvgJob.h"
#include "platform/render/SvgRaster.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby::Platform::Render
{

class SvgRasterCache;

// Rasterises an SVG file with SDL_image at `scale` times its declared size,
// or smaller when that would exceed `maxSide` pixels (a full-screen picture
// at a large scale then draws magnified). Passing the declared size when it is
// known (a second rasterisation) saves reading it. None, with a message
// naming the file on stderr, when it cannot be read.
std::optional<SvgRaster> RasteriseSvg(const std::string& path, float scale, int maxSide = 16384,
                                      PixelSize natural = {});

// RasteriseSvg for each job (or its Paint; an empty Path gives none) on a few worker
// threads. `take` gets each result on the calling thread, in job order, as
// soon as it is done; workers run only a little ahead of it, so a few rasters
// are held at a time, never the whole atlas. With a cache, each job is read
// from it when it can be and stored in it when rasterised.
void RasteriseSvgs(const std::vector<SvgJob>& jobs,
                   const std::function<void(std::size_t, std::optional<SvgRaster>)>& take,
                   const SvgRasterCache* cache = nullptr);

} // namespace Quillaby::Platform::Render
