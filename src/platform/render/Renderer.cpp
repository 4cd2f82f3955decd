#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/IDrawSource.h"
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Quillaby::Platform::Render
{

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
    assert(std::find(sources.begin(), sources.end(), &source) == sources.end() &&
           "draw source added twice");
    sources.push_back(&source);
}

void Renderer::RemoveSource(IDrawSource& source)
{
    auto found = std::find(sources.begin(), sources.end(), &source);
    if (found != sources.end())
        sources.erase(found);
}

CameraView Renderer::View() const
{
    CameraView view = mainCamera ? mainCamera->View() : CameraView{};
    view.Screen = backend.OutputSize();
    return view;
}

float Renderer::WantedRasterScale(const CameraView& view) const
{
    const float wanted =
        std::max(backend.PixelDensity(), view.PixelsPerUnit() / Sprite::PixelsPerUnit);
    return std::ceil(wanted * 4.0f - 0.01f) / 4.0f;
}

void Renderer::SetOrderClip(const std::optional<OrderClip>& clip)
{
    orderClip = clip;
    dirty = true;
}

void Renderer::SetClearColor(Color color)
{
    dirty = dirty || color != clearColor;
    clearColor = color;
}

void Renderer::Collect()
{
    const CameraView view = View();
    const float rasterScale = WantedRasterScale(view);
    if (rasterScale != atlas.RasterScale())
    {
        atlas.SetRasterScale(rasterScale);
        dirty = true;
    }
    current.Clear();
    for (IDrawSource* source : sources)
        source->Submit(current, view);
    if (orderClip)
        current.ClipOrders(SortingLayers::Default, orderClip->FromOrder, orderClip->ToOrder,
                           orderClip->Rect);
    current.Sort();
}

void Renderer::Render()
{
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
    std::swap(presented, current);
    ++presentedFrames;
    dirty = false;
}

bool Renderer::Draw()
{
    Collect();
    if (!dirty && current == presented)
        return false;
    Render();
    Present();
    return true;
}

bool Renderer::Screenshot(const std::string& path)
{
    Collect();
    Render();
    const bool saved = backend.SavePng(path);
    Present();
    return saved;
}

} // namespace Quillaby::Platform::Render
