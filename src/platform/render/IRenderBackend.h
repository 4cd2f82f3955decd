#pragma once

#include "platform/render/Color.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/Image.h"
#include "platform/render/PixelSize.h"

#include <optional>
#include <string>

namespace Quillaby::Platform::Render
{

// What a drawing backend provides. A frame is Clear (or ClearRegion), Draw
// calls in order, then Present; SavePng writes what was drawn since Clear and must be called
// before Present. Texture ids are never reused, so a frame showing a new
// picture never equals the one before it.
class IRenderBackend
{
public:
    virtual ~IRenderBackend() = default;

    virtual TextureId CreateTexture(const Image& image) = 0;
    // A texture whose pixels are left undefined (no upload): the caller
    // writes every pixel it will draw from.
    virtual TextureId CreateBlankTexture(PixelSize size) = 0;
    // Replaces the pixels of `region` (image size) of the texture.
    virtual void UpdateTexture(TextureId texture, const PixelRect& region, const Image& image) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // The largest texture side the backend takes.
    virtual int MaxTextureSize() const = 0;

    virtual PixelSize OutputSize() const = 0;
    // Output pixels per window point: 2 on a typical HiDPI screen.
    virtual float PixelDensity() const = 0;

    virtual void Clear(Color color) = 0;
    // Whether the pixels of the frame last presented stay under the next one,
    // so that frame may redraw one region alone, begun with ClearRegion.
    virtual bool KeepsFrame() const = 0;
    // Begins a frame that redraws `region` alone, filled with `color`; the
    // pixels outside it keep the last frame's.
    virtual void ClearRegion(Color color, const PixelRect& region) = 0;
    virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    virtual void Present() = 0;
    // False, with a message on stderr, when the file cannot be written.
    virtual bool SavePng(const std::string& path) = 0;
};

} // namespace Quillaby::Platform::Render
