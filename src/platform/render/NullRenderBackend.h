#pragma once

#include "platform/render/IRenderBackend.h"

#include <vector>

namespace Quillaby::Platform::Render
{

// A backend without a screen for tests: keeps the textures' pixels and
// records each frame's draw calls in order.
class NullRenderBackend final : public IRenderBackend
{
public:
    // The clip is state of the backend rather than part of a command, so it is saved beside each
    // draw.
    struct RecordedDraw
    {
        DrawCommand Command;
        std::optional<PixelRect> Clip;
    };

    explicit NullRenderBackend(PixelSize size = {720, 1280}, float density = 1.0f)
        : size(size), density(density)
    {
    }

    // Changes only what OutputSize and PixelDensity report; textures and recorded frames stay as
    // they are.
    void SetOutput(PixelSize newSize, float newDensity)
    {
        size = newSize;
        density = newDensity;
    }

    TextureId CreateTexture(const Image& image) override;

    TextureId CreateBlankTexture(PixelSize size) override;
    void UpdateTexture(TextureId texture, const PixelRect& region, const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    int MaxTextureSize() const override { return 4096; }
    PixelSize OutputSize() const override { return size; }
    float PixelDensity() const override { return density; }
    void Clear(Color color) override;
    bool KeepsFrame() const override { return keepsFrame; }
    void ClearRegion(Color color, const PixelRect& region) override;
    // Off by default: every frame is drawn whole.
    void SetKeepsFrame(bool value) { keepsFrame = value; }
    void SetClip(const std::optional<PixelRect>& clip) override { currentClip = clip; }
    void Draw(const DrawCommand& command) override { frame.push_back({command, currentClip}); }
    void Present() override;
    // There are no pixels to write: always false.
    bool SavePng(const std::string& path) override;

    // The draw calls of the last presented frame.
    const std::vector<RecordedDraw>& LastFrame() const { return presented; }
    int PresentCount() const { return presentCount; }
    int ClearCount() const { return clearCount; }
    // The region the last presented frame redrew; nothing when it was drawn whole.
    const std::optional<PixelRect>& LastRegion() const { return presentedRegion; }
    int LiveTextureCount() const;
    const Image& TexturePixels(TextureId texture) const;

private:
    PixelSize size;
    float density;
    std::vector<Image> textures;
    std::vector<bool> live;
    std::vector<RecordedDraw> frame;
    std::vector<RecordedDraw> presented;
    std::optional<PixelRect> currentClip;
    std::optional<PixelRect> region;
    std::optional<PixelRect> presentedRegion;
    bool keepsFrame = false;
    int presentCount = 0;
    int clearCount = 0;
};

} // namespace Quillaby::Platform::Render
