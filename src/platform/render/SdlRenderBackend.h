#pragma once

#include "platform/render/IRenderBackend.h"
#include "platform/render/PixelRect.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Quillaby::Platform::Render
{

// Draws through an SDL_Renderer with batching on, so consecutive quads from
// one atlas page go to the GPU (or the software rasteriser) together. The
// window's frames are drawn into a texture of the window's size that is
// copied to the window on Present: it keeps the frame, so the next one may
// redraw only what changed (an offscreen surface keeps its pixels itself). In
// software (also where the only OpenGL rasterises on the CPU) the window is
// SDL's surface, and Present copies and sends the redrawn region alone.
class SdlRenderBackend final : public IRenderBackend
{
public:
    // A renderer for the window: hardware when available unless
    // `forceSoftware`; null (with a message on stderr) when none can be made.
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, bool forceSoftware);
    // A software renderer drawing into a surface of its own (tests, benchmarks).
    static std::unique_ptr<SdlRenderBackend> Offscreen(PixelSize size);

    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    TextureId CreateTexture(const Image& image) override;

    TextureId CreateBlankTexture(PixelSize size) override;
    void UpdateTexture(TextureId texture, const PixelRect& region, const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    int MaxTextureSize() const override { return maxTextureSize; }
    PixelSize OutputSize() const override;
    float PixelDensity() const override;
    void Clear(Color color) override;
    bool KeepsFrame() const override;
    void ClearRegion(Color color, const PixelRect& region) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    void Draw(const DrawCommand& command) override;
    void Present() override;
    bool SavePng(const std::string& path) override;

    // What was drawn since Clear, as RGBA pixels.
    Image ReadPixels() const;
    bool IsSoftware() const { return software; }
    // Whether a present waits for the display's refresh (vertical sync).
    bool PresentsInStep() const { return inStep; }

private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target);
    SDL_Texture* Find(TextureId texture) const;
    // Makes the frame texture the render target, (re)made at the output
    // size; false, drawing straight to the window, when it cannot be made.
    bool TargetFrame();
    // SDL's software renderer stretches a picture into a scratch surface on
    // every draw (all of it where it reaches past the frame's edge, as a
    // scrolled map's background does): the same stretch, made once and kept
    // while drawn, makes each draw a plain copy of the same pixels. Null where
    // the picture is drawn at its own size, or lies within the frame and is
    // large or cut by the clip (SDL then stretches only the part it shows,
    // sampled a little differently).
    SDL_Texture* Stretched(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& drawn);
    bool KeepsStretch(const SDL_Rect& source, const SDL_Rect& drawn) const;
    void ForgetUnusedStretches();
    // A texture's new pixels, or its end, make its stretches stale.
    void ForgetStretchesOf(SDL_Texture* texture);

    SDL_Renderer* renderer;
    SDL_Window* window;
    SDL_Surface* target;
    // The window's frame and its size; null when none is made yet.
    SDL_Texture* frame = nullptr;
    PixelSize frameSize;
    // Whether this frame draws into `frame` yet; whether `frame` holds the
    // frame last presented.
    bool frameBegun = false;
    bool frameKept = false;
    // The part of the frame being drawn that changes; none: all of it.
    std::optional<PixelRect> redrawn;
    bool drawsOnWindowSurface = false;
    std::vector<SDL_Texture*> textures;
    struct StretchKey
    {
        SDL_Texture* From;
        PixelRect Source;
        int Width;
        int Height;
        friend bool operator==(const StretchKey&, const StretchKey&) = default;
    };
    struct StretchHash
    {
        std::size_t operator()(const StretchKey& key) const
        {
            std::size_t hash = std::hash<const void*>()(key.From);
            for (const int part : {key.Source.X, key.Source.Y, key.Source.Width, key.Source.Height,
                                   key.Width, key.Height})
                hash = hash * 31 + std::size_t(part);
            return hash;
        }
    };
    struct Stretch
    {
        SDL_Texture* Copy;
        bool Used;
    };
    // Kept from one presented frame to the next only while drawn.
    std::unordered_map<StretchKey, Stretch, StretchHash> stretches;
    int maxTextureSize = 4096;
    bool software = false;
    bool inStep = false;
};

} // namespace Quillaby::Platform::Render
