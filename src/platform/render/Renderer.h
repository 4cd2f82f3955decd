#pragma once

#include "platform/render/CameraView.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawTiming.h"
#include "platform/render/IRenderBackend.h"
#include "platform/render/SpriteAtlas.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillaby::Platform::Render
{

class Camera;
class IDrawSource;

// The drawing service of an engine (found through Services): the atlas, the
// draw sources, the main camera and the frame. A frame whose sorted draw list
// equals the last presented one is neither drawn nor presented, so a still
// screen costs nothing; where the backend keeps the last frame, a frame
// redraws only the rectangle holding the quads that changed; MarkDirty forces the next frame (a
// texture's pixels changed under the same id, the window was exposed). SVG sprites are rasterised
// at the larger of the pixel density and the main camera's screen pixels per 100 world px (rounded
// up to a quarter), so world sprites stay sharp when the camera zooms in and on HiDPI screens; a
// change of either re-rasterises the atlas before the frame is drawn.
class Renderer
{
public:
    explicit Renderer(IRenderBackend& backend);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SpriteAtlas& Atlas() { return atlas; }
    IRenderBackend& Backend() { return backend; }

    // Textures outside the atlas, for pictures that change (text labels).
    TextureId CreateTexture(const Image& image) { return backend.CreateTexture(image); }
    void UpdateTexture(TextureId texture, const Image& image);
    void DestroyTexture(TextureId texture) { backend.DestroyTexture(texture); }

    void AddSource(IDrawSource& source);
    void RemoveSource(IDrawSource& source);

    // The first enabled camera becomes the main one; null before that.
    Camera* MainCamera() const { return mainCamera; }
    void SetMainCamera(Camera* camera) { mainCamera = camera; }
    // The main camera's view of the current screen (a default view without one).
    CameraView View() const;
    PixelSize ScreenSize() const { return backend.OutputSize(); }

    // Limits the sprites of the default layer with an order in [fromOrder,
    // toOrder) to a screen rectangle (a board's pieces that must not stray
    // over the HUD); nothing: no such limit.
    struct OrderClip
    {
        int FromOrder = 0;
        int ToOrder = 0;
        PixelRect Rect;
    };
    void SetOrderClip(const std::optional<OrderClip>& clip);

    void SetClearColor(Color color);
    void MarkDirty() { dirty = true; }

    // Collects and sorts the frame; draws and presents it only when it changed.
    // Returns whether it presented.
    bool Draw();
    // Draws the current frame whether changed or not and writes it as a PNG.
    bool Screenshot(const std::string& path);
    // The sorted list last presented.
    const DrawList& Frame() const { return presented; }
    int PresentedFrames() const { return presentedFrames; }
    // False when no frame is ever shown (a tool, a bot): pictures that only
    // move (particles) may skip their motion. True by default.
    bool IsDisplayed() const { return displayed; }
    void SetDisplayed(bool value) { displayed = value; }
    // Off by default: timing costs a clock read per step of Draw.
    void SetTimed(bool timed) { this->timed = timed; }
    const DrawTiming& LastDraw() const { return lastDraw; }

private:
    void Collect();
    float WantedRasterScale(const CameraView& view) const;
    // The screen rectangle the frame must redraw: all of it, or (when the
    // backend keeps the last frame) the part that changed; nothing when no
    // pixel changed.
    std::optional<PixelRect> RedrawRegion() const;
    // Nothing for the whole screen, else the region.
    std::optional<PixelRect> PartOfScreen(const PixelRect& region) const;
    // Draws the whole frame, or only `region` over the last one.
    void Render(const std::optional<PixelRect>& region);
    void Present();

    IRenderBackend& backend;
    SpriteAtlas atlas;
    void CompactSources();

    // In the order added; a removed source leaves a null until the next
    // compaction, so pooled sprites come and go without shifting the list.
    std::vector<IDrawSource*> sources;
    std::size_t removedSources = 0;
    Camera* mainCamera = nullptr;
    Color clearColor = Color::Black();
    std::optional<OrderClip> orderClip;
    DrawList current;
    DrawList presented;
    int presentedFrames = 0;
    bool dirty = true;
    bool displayed = true;
    bool timed = false;
    DrawTiming lastDraw;
};

} // namespace Quillaby::Platform::Render
