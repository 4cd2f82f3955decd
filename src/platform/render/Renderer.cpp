/*
 * Gathers the quads of the registered sources into a sorted list and shows it only when it differs
 * from the last one. Draw runs Collect, compares the new list with the presented one, picks the
 * rectangle to redraw, then renders and presents, after which the two lists swap places. The dirty
 * flag stands for changes the lists cannot show, such as new pixels under an old texture id, and
 * is cleared by Present alone.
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

// The time when timing is on; reading the clock costs, so otherwise none.
Clock::time_point Now(bool timed)
{
    return timed ? Clock::now() : Clock::time_point{};
}

} // namespace

Renderer::Renderer(IRenderBackend& backend) : backend(backend), atlas(backend)
{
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
    // The source remembers its own index, so RemoveSource finds it without a search.
    source.listIndex = sources.size();
    sources.push_back(&source);
}

void Renderer::RemoveSource(IDrawSource& source)
{
    if (source.listIndex == IDrawSource::Unlisted)
        return;
    // A null in place of the entry keeps the indices of the other sources right until
    // CompactSources renumbers them.
    sources[source.listIndex] = nullptr;
    source.listIndex = IDrawSource::Unlisted;
    // Compacting only once most entries are gone keeps each removal O(1) on average.
    if (++removedSources > sources.size() / 2)
        CompactSources();
}

void Renderer::CompactSources()
{
    std::erase(sources, nullptr);
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i]->listIndex = i;
    removedSources = 0;
}

CameraView Renderer::View() const
{
    CameraView view = mainCamera ? mainCamera->View() : CameraView{};
    // The size comes from the backend with or without a camera, so a resized window counts from
    // the next call.
    view.Screen = backend.OutputSize();
    return view;
}

float Renderer::WantedRasterScale(const CameraView& view) const
{
    const float wanted =
        std::max(backend.PixelDensity(), view.PixelsPerUnit() / Sprite::PixelsPerUnit);
    // Rounding up, 1.28 to 1.5 for example, keeps a slow zoom from re-rasterising the atlas at
    // each small step.
    return SpriteAtlas::QuarterUp(wanted);
}

void Renderer::SetOrderClip(const std::optional<OrderClip>& clip)
{
    orderClip = clip;
    dirty = true;
}

void Renderer::SetClearColor(Color color)
{
    // No draw item holds the clear colour, so comparing the lists would miss a change of it.
    // Setting the same colour again forces nothing.
    dirty = dirty || color != clearColor;
    clearColor = color;
}

void Renderer::Collect()
{
    const CameraView view = View();
    const float rasterScale = WantedRasterScale(view);
    // The sources hear of the coming work before the atlas begins it, so that their own can run
    // alongside.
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
    // Prepare stands first because || would skip it whenever dirty is already set.
    dirty = atlas.Prepare() || dirty;
    current.Clear();
    for (IDrawSource* source : sources)
    {
        if (source)
            source->Submit(current, view);
    }
    if (orderClip)
        current.ClipOrders(SortingLayers::Default, orderClip->FromOrder, orderClip->ToOrder,
                           orderClip->Rect);
    current.Sort();
}

std::optional<PixelRect> Renderer::RedrawRegion() const
{
    // A part can be redrawn only over a frame that was presented and kept, and only when the lists
    // tell the whole change.
    if (dirty || presentedFrames == 0 || !backend.KeepsFrame())
        return PixelRect{0, 0, backend.OutputSize().Width, backend.OutputSize().Height};
    return current.ChangedRegion(presented, backend.OutputSize());
}

void Renderer::Render(const std::optional<PixelRect>& region)
{
    // An opaque picture over the whole screen drawn first leaves the clear unseen.
    const PixelSize screen = backend.OutputSize();
    const auto items = current.Items();
    if (region)
        backend.ClearRegion(clearColor, *region);
    else if (items.empty() || items.front().Clip ||
             !items.front().Command.Covers(float(screen.Width), float(screen.Height)))
        backend.Clear(clearColor);
    std::optional<PixelRect> clip;
    for (const DrawItem& item : items)
    {
        std::optional<PixelRect> itemClip = item.Clip;
        if (region)
        {
            // Pixels outside the region keep the last frame's.
            itemClip = Intersection(item.Bounds(), *region);
            if (itemClip->IsEmpty())
                continue;
            // The bounds, which differ from quad to quad, served only to skip quads outside the
            // region. The clip itself is the item's own cut to the region, so neighbouring quads
            // can share it and need no new SetClip.
            itemClip = Intersection(item.Clip.value_or(*region), *region);
        }
        if (itemClip != clip)
        {
            clip = itemClip;
            backend.SetClip(clip);
        }
        backend.Draw(item.Command);
    }
}

void Renderer::Present()
{
    backend.Present();
    std::swap(presented, current);
    ++presentedFrames;
    dirty = false;
}

bool Renderer::Draw()
{
    const Clock::time_point start = Now(timed);
    Collect();
    const Clock::time_point collected = Now(timed);
    // Filled in before the early returns, so a frame that is not presented still tells its quad
    // count.
    lastDraw = {MillisecondsBetween(start, collected), 0.0, 0.0, int(current.Size()), false};
    // This comparison includes the insertion numbers, which ChangedRegion ignores. Lists that
    // differ in nothing else go on to the region below, which comes out empty where the backend
    // keeps its frame.
    if (!dirty && current == presented)
        return false;
    const std::optional<PixelRect> region = RedrawRegion();
    if (!region)
    {
        // The lists differ only in what no pixel shows: the screen stays as it is.
        std::swap(presented, current);
        return false;
    }
    Render(PartOfScreen(*region));
    const Clock::time_point rendered = Now(timed);
    Present();
    lastDraw.RenderMs = MillisecondsBetween(collected, rendered);
    lastDraw.PresentMs = MillisecondsBetween(rendered, Now(timed));
    lastDraw.Presented = true;
    return true;
}

std::optional<PixelRect> Renderer::PartOfScreen(const PixelRect& region) const
{
    const PixelSize screen = backend.OutputSize();
    if (region == PixelRect{0, 0, screen.Width, screen.Height})
        return std::nullopt;
    return region;
}

bool Renderer::Screenshot(const std::string& path)
{
    // The frame is drawn whole, so the picture does not depend on the last one. Presenting it also
    // makes this list the one the next Draw compares with.
    Collect();
    Render(std::nullopt);
    const bool saved = backend.SavePng(path);
    Present();
    return saved;
}

} // namespace Quillaby::Platform::Render
