#pragma once

#include "platform/gui/TextRequest.h"
#include "platform/render/Image.h"

namespace Quillaby::Platform::Gui
{

// Turns text into pixels; an empty image when the text is empty or no font is available.
class ITextRasterizer
{
public:
    virtual ~ITextRasterizer() = default;
    virtual Render::Image Rasterize(const TextRequest& request) = 0;
};

} // namespace Quillaby::Platform::Gui
