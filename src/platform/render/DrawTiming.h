#pragma once

namespace Quillaby::Platform::Render
{

// Where the last Renderer::Draw spent its time, in milliseconds; kept only
// while the renderer is timed.
struct DrawTiming
{
    double DrawListMs = 0.0;
    double RenderMs = 0.0;
    double PresentMs = 0.0;
    int Quads = 0;
    bool Presented = false;
};

} // namespace Quillaby::Platform::Render
