#pragma once

#include "platform/gui/TextRequest.h"
#include "platform/render/Image.h"

#include <vector>

namespace Quillaby::Platform::Gui
{

// Turns text into pixels; an empty image when the text is empty or no font is available.
class ITextRasterizer
{
public:
    virtual ~ITextRasterizer() = default;
    virtual Render::Image Rasterize(const TextRequest& request) = 0;
    // May start drawing these on a thread, for the next Rasterize calls to
    // take; the default draws them when asked.
    virtual void DrawAhead(std::vector<TextRequest> requests) { (void)requests; }
};

} // namespace Quillaby::Platform::Gui
