/*
 * Horizontal text alignment; the order must match SDL_ttf's wrapped-alignment values, since
 * TtfTextRasterizer casts it to int.
 */
#pragma once

namespace Quillaby::Platform::Gui
{

enum class TextAlignment
{
    Left,
    Center,
    Right,
};

} // namespace Quillaby::Platform::Gui
