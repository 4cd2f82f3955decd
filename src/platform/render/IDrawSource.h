#pragma once

namespace Quillaby::Platform::Render
{

class DrawList;
struct CameraView;

// Anything that draws: sprite renderers, particle systems, canvases. The
// renderer asks every registered source once per frame, in registration
// order, to add its quads (in screen pixels) for the main camera's view.
class IDrawSource
{
public:
    virtual void Submit(DrawList& list, const CameraView& view) = 0;

protected:
    ~IDrawSource() = default;
};

} // namespace Quillaby::Platform::Render
