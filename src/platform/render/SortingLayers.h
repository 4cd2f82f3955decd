#pragma once

namespace Quillaby::Platform::Render
{

// Sorting layers are plain numbers drawn lowest first; the world uses the
// range below Gui, canvases draw from Gui up so they cover the world.
namespace SortingLayers
{
constexpr int Default = 0;
constexpr int Gui = 1000;
} // namespace SortingLayers

} // namespace Quillaby::Platform::Render
