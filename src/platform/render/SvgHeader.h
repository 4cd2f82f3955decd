#pragma once

#include "platform/render/PixelSize.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillaby::Platform::Render
{

// The size an SVG declares in its <svg> tag, in px, rounded up as SDL_image
// rounds it: `width` and `height` (unitless or px), else the viewBox's. None
// when the text has no <svg> tag or no usable size (then only rasterising
// tells). Reading it costs a few hundred bytes of the file, not a raster.
std::optional<PixelSize> SvgDeclaredSize(std::string_view text);
// The same for a file; none when it cannot be read either.
std::optional<PixelSize> ReadSvgDeclaredSize(const std::string& path);

} // namespace Quillaby::Platform::Render
