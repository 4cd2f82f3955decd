#pragma once

#include "platform/render/PixelSize.h"

#include <string>

namespace Quillaby::Platform::Render
{

// The arguments of one RasteriseSvg call, for RasteriseSvgs.
struct SvgJob
{
    std::string Path;
    float Scale = 1.0f;
    int MaxSide = 16384;
    PixelSize Natural;
};

} // namespace Quillaby::Platform::Render
