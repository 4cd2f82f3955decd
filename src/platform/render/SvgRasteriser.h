#pragma once

#include "platform/render/Image.h"

#include <optional>
#include <string>

namespace Quillaby::Platform::Render
{

struct SvgRaster
{
    Image Pixels;
    // The size the file declares, in px.
    int NaturalWidth = 0;
    int NaturalHeight = 0;
};

// Rasterises an SVG file with SDL_image at `scale` times its declared size,
// or smaller when that would exceed `maxSide` pixels (a full-screen picture
// at a large scale then draws magnified). None, with a message naming the
// file on stderr, when it cannot be read.
std::optional<SvgRaster> RasteriseSvg(const std::string& path, float scale, int maxSide);

} // namespace Quillaby::Platform::Render
