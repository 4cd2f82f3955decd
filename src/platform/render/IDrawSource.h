#pragma once

#include <cstddef>

namespace Quillaby::Platform::Render
{

class Renderer;

class DrawList;
struct CameraView;

// Anything that draws: sprite renderers, particle systems, canvases. The
// renderer asks every registered source once per frame, in registration
// order, to add its quads (in screen pixels) for the main camera's view.
class IDrawSource
{
public:
    virtual void Submit(DrawList& list, const CameraView& view) = 0;
    // Called before Submit in a frame that first makes art (rasters for the
    // atlas, which takes a while): a source may start slow work of its own
    // on a thread meanwhile, for its Submit to take.
    virtual void WhileArtIsMade() {}

protected:
    ~IDrawSource() = default;

private:
    friend class Renderer;
    // The source's place in the renderer's list while registered, so that
    // pooled sprites leave it in constant time.
    static constexpr std::size_t Unlisted = static_cast<std::size_t>(-1);
    std::size_t listIndex = Unlisted;
};

} // namespace Quillaby::Platform::Render
