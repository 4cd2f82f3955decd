#pragma once

#include "platform/gui/TextAlignment.h"
#include "platform/gui/TextEffect.h"

#include <string>

namespace Quillaby::Platform::Gui
{

// One text picture to rasterise, all sizes in screen pixels. The glyphs are
// white (to be tinted when drawn) and the effect is black.
struct TextRequest
{
    std::string Text;
    int PixelSize = 16;
    bool Bold = false;
    TextEffect Effect = TextEffect::None;
    int EffectPixels = 0;
    // Lines break to fit this width; 0 keeps one line per newline.
    int WrapPixels = 0;
    TextAlignment Alignment = TextAlignment::Left;

    friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

} // namespace Quillaby::Platform::Gui
