#pragma once

#include "platform/gui/PointerRouter.h"
#include "platform/gui/UiLayoutPass.h"
#include "platform/gui/UiPaint.h"
#include "platform/render/IDrawSource.h"
#include "platform/render/TextureId.h"

#include <vector>

namespace Quillaby::Platform::Input
{
class FrameInput;
}

namespace Quillaby::Platform::Render
{
class Renderer;
}

namespace Quillaby::Platform::Gui
{

class Canvas;
class ITextRasterizer;

// The UI of an engine, provided through Services: canvases register with it
// when enabled. Each frame the loop calls Update right after the input is
// latched (so the world can ask whether the UI took the pointer); it draws as
// one of the renderer's sources, on the layers from SortingLayers::Gui up.
class UiSystem final : public Render::IDrawSource
{
public:
    UiSystem(Render::Renderer& renderer, ITextRasterizer& text);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    // Lays out every canvas for the backend's output and routes the pointer.
    void Update(const Input::FrameInput& input);
    // Lays out again (to show changes made during the frame) and adds every graphic.
    void Submit(Render::DrawList& list, const Render::CameraView& view) override;
    // Has the text rasteriser draw, on a thread, the text the graphics need.
    void WhileArtIsMade() override;

    // The pointer is over a graphic that takes it.
    bool IsPointerOverUi() const { return router.IsPointerOverUi(); }
    // The UI owns the pointer this frame (a press that began on it, its drag
    // and its release): the world must ignore pressed/held/released.
    bool PointerConsumedThisFrame() const { return router.ConsumedThisFrame(); }

    // Something of the UI moves on its own (a coasting scroll view) or follows
    // a drag: the window loop must keep stepping rather than wait for input.
    bool IsAnimating() const { return router.IsDragging() || keepAwake; }
    // Called by moving widgets in their per-frame update; lasts until the next Update.
    void KeepAwake() { keepAwake = true; }

    // Every label's text grows by `scale` (1 normal) where its box has room;
    // where it has not, it shrinks as far as it would have at its own size.
    void SetTextScale(float scale) { textScale = scale; }
    float TextScale() const { return textScale; }

    PointerRouter& Router() { return router; }
    // The layout of the last Update or Submit: objects destroyed since may
    // still be named in it, so a reader between frames calls Layout first.
    const UiLayoutPass& LayoutPass() const { return layout; }
    void Layout();

private:
    // What a node's graphic paints with (the draw list is Submit's).
    UiPaint PaintOf(const UiNode& node, Render::DrawList& list, int order) const;

    Render::Renderer& renderer;
    ITextRasterizer& text;
    std::vector<Canvas*> canvases;
    std::vector<Canvas*> sorted;
    UiLayoutPass layout;
    PointerRouter router;
    Render::TextureId white;
    bool keepAwake = false;
    float textScale = 1;
};

} // namespace Quillaby::Platform::Gui
