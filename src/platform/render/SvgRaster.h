#pragma once

#include "platform/render/Image.h"

namespace Quillaby::Platform::Render
{

// An SVG file's pixels with the size the file declares, in px.
struct SvgRaster
{
    Image Pixels;
    int NaturalWidth = 0;
    int NaturalHeight = 0;
};

} // namespace Quillaby::Platform::Render
