/*
 * Names the direction in which a LayoutGroup lines up its children.
 */
#pragma once

namespace Quillaby::Platform::Gui
{

enum class LayoutAxis
{
    Horizontal,
    Vertical,
};

} // namespace Quillaby::Platform::Gui
