/*
 * Runs a frame: Collect brings the atlas up to date, asks the sources for quads and sorts them,
 * Render sends them to the backend, and Present shows them. Draw stops after Collect when the list
 * equals the presented one and `dirty` is unset. The flag covers changes the list cannot show,
 * such as new pixels under an old texture id or another clear colour. Sources are held by pointer
 * and must be removed before they are destroyed.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/IDrawSource.h"
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <cassert>
#include <chrono>

namespace Quillaby::Platform::Render
{
namespace
{

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

Renderer::Renderer(IRenderBackend& backend) : backend(backend), atlas(backend)
{
    // No camera is set yet, so this uses the default view at the backend's output size.
    atlas.SetRasterScale(WantedRasterScale(View()));
}

void Renderer::UpdateTexture(TextureId texture, const Image& image)
{
    backend.UpdateTexture(texture, {0, 0, image.Width, image.Height}, image);
    dirty = true;
}

void Renderer::AddSource(IDrawSource& source)
{
    assert(source.listIndex == IDrawSource::Unlisted && "draw source added twice");
    source.listIndex = sources.size();
    sources.push_back(&source);
}

void Renderer::RemoveSource(IDrawSource& source)
{
    if (source.listIndex == IDrawSource::Unlisted)
        return;
    // A null keeps the other indices valid, which is why loops over `sources` test for it. With 10
    // entries, the sixth removal compacts the list, since 6 is more than half of 10.
    sources[source.listIndex] = nullptr;
    source.listIndex = IDrawSource::Unlisted;
    // Compacting only once most entries are gone keeps each removal O(1) on average.
    if (++removedSources > sources.size() / 2)
        CompactSources();
}

void Renderer::CompactSources()
{
    // Erasing keeps the registration order but moves entries, so every stored index is written
    // again.
    std::erase(sources, nullptr);
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i]->listIndex = i;
    removedSources = 0;
}

CameraView Renderer::View() const
{
    CameraView view = mainCamera ? mainCamera->View() : CameraView{};
    // The backend's size replaces the view's own, so quads are placed for the real output.
    view.Screen = backend.OutputSize();
    return view;
}

float Renderer::WantedRasterScale(const CameraView& view) const
{
    // A 1280 pixel high screen at orthographic size 5 has 128 pixels per unit; at 100 sprite
    // pixels per unit that is 1.28, rounded up to 1.5 when the density is lower.
    const float wanted =
        std::max(backend.PixelDensity(), view.PixelsPerUnit() / Sprite::PixelsPerUnit);
    return SpriteAtlas::QuarterUp(wanted);
}

void Renderer::SetOrderClip(const std::optional<OrderClip>& clip)
{
    orderClip = clip;
    dirty = true;
}

void Renderer::SetClearColor(Color color)
{
    // Keeps a flag that is already set; the clear colour is not in the draw list, so comparing
    // lists would miss its change.
    dirty = dirty || color != clearColor;
    clearColor = color;
}

void Renderer::Collect()
{
    const CameraView view = View();
    const float rasterScale = WantedRasterScale(view);
    // Sources are told before the atlas starts its work below, so theirs can run alongside it.
    if (rasterScale != atlas.RasterScale() || atlas.HasWork())
    {
        for (IDrawSource* source : sources)
        {
            if (source)
                source->WhileArtIsMade();
        }
    }
    if (rasterScale != atlas.RasterScale())
    {
        atlas.SetRasterScale(rasterScale);
        dirty = true;
    }
    // Prepare stands first because `||` would skip it when `dirty` is already true.
    dirty = atlas.Prepare() || dirty;
    // Also restarts the sequence numbers, without which an unchanged frame would never equal the
    // last one.
    current.Clear();
    for (IDrawSource* source : sources)
    {
        if (source)
            source->Submit(current, view);
    }
    // Must follow every Submit, as it only reaches items already in the list.
    if (orderClip)
        current.ClipOrders(SortingLayers::Default, orderClip->FromOrder, orderClip->ToOrder,
                           orderClip->Rect);
    current.Sort();
}

void Renderer::Render()
{
    // An opaque picture over the whole screen drawn first leaves the clear unseen.
    const PixelSize screen = backend.OutputSize();
    const auto items = current.Items();
    if (items.empty() || items.front().Clip ||
        !items.front().Command.Covers(float(screen.Width), float(screen.Height)))
        backend.Clear(clearColor);
    std::optional<PixelRect> clip;
    for (const DrawItem& item : current.Items())
    {
        if (item.Clip != clip)
        {
            clip = item.Clip;
            backend.SetClip(clip);
        }
        backend.Draw(item.Command);
    }
}

void Renderer::Present()
{
    backend.Present();
    // `current` now holds the older list, which the next Collect clears and refills without new
    // allocation.
    std::swap(presented, current);
    ++presentedFrames;
    dirty = false;
}

bool Renderer::Draw()
{
    if (timed)
        return TimedDraw();
    Collect();
    // Sources are asked even for a still screen; only drawing and presenting are saved.
    if (!dirty && current == presented)
        return false;
    Render();
    Present();
    return true;
}

// Follows the same steps as Draw with clock reads between them, so a change to one belongs in the
// other too.
bool Renderer::TimedDraw()
{
    const Clock::time_point start = Clock::now();
    Collect();
    const Clock::time_point collected = Clock::now();
    // Written before the early return, so a skipped frame reports its collecting time and quad
    // count with zero for the rest.
    lastDraw = {MillisecondsBetween(start, collected), 0.0, 0.0, int(current.Size()), false};
    if (!dirty && current == presented)
        return false;
    Render();
    const Clock::time_point rendered = Clock::now();
    Present();
    lastDraw.RenderMs = MillisecondsBetween(collected, rendered);
    lastDraw.PresentMs = MillisecondsBetween(rendered, Clock::now());
    lastDraw.Presented = true;
    return true;
}

bool Renderer::Screenshot(const std::string& path)
{
    Collect();
    Render();
    const bool saved = backend.SavePng(path);
    // Counts as a presented frame, so a following Draw compares against it. It comes after
    // SavePng, which needs the picture before it is presented.
    Present();
    return saved;
}

} // namespace Quillaby::Platform::Render
