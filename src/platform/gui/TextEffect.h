#pragma once

namespace Quillaby::Platform::Gui
{

// A dark edge that keeps light text readable on any background.
enum class TextEffect
{
    None,
    Outline,
    Shadow,
};

} // namespace Quillaby::Platform::Gui
