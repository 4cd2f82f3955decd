#pragma once

#include "platform/render/Image.h"
#include "platform/render/PixelSize.h"

#include <functional>
#include <string>

namespace Quillaby::Platform::Render
{

// The arguments of one RasteriseSvg call, for RasteriseSvgs, or a picture
// worked out in code that is made alongside them.
struct SvgJob
{
    std::string Path;
    float Scale = 1.0f;
    int MaxSide = 16384;
    PixelSize Natural;
    // Made in place of the file when set; runs on a worker thread.
    std::function<Image()> Paint;
};

} // namespace Quillaby::Platform::Render
