/*
 * Draws frames with SDL's 2D renderer, into a window or an offscreen surface. For a window the
 * quads go into a frame texture that outlives Present, which lets a later frame redraw one region
 * alone. The first Clear, ClearRegion or Draw makes that texture the target, and Present copies it
 * to the window. With the software renderer, Draw also takes scaled pictures from kept stretched
 * copies, which are dropped when their texture changes or a frame passes without using them. A PNG
 * is encoded in memory before it is written.
 */
#include "platform/render/SdlRenderBackend.h"

#include "platform/util/ReplaceFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <optional>
#include <string>

namespace Quillaby::Platform::Render
{
namespace
{

// Pixels of the largest stretched copy kept of a picture within the frame.
constexpr int LargestKeptStretch = 256 * 256;
// SDL clips a stretch by scaling the clip back onto the source and rounding:
// a few source pixels blown up this much round away under a small clip, and
// the picture (a popup's shade under a region redraw) is not drawn at all.
constexpr int BlownUp = 8;

std::uint8_t ToByte(float value)
{
    // The clamp comes first because converting a float beyond the byte's range is undefined.
    // Adding 0.5 rounds to the nearest: 0.5 becomes 127.5, then 128.
    return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Presents in step with the display: no tearing, and frames shown for whole
// refreshes. A display that tells no refresh rate (a virtual one) has no
// steady refresh to step with: its presents waited unevenly, so the frame cap
// paces them there. The browser paces frames itself.
Uint32 InStepWith(SDL_Window* window)
{
#ifdef __EMSCRIPTEN__
    (void)window;
    return 0;
#else
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    // SDL gives a negative index on failure, which must not be passed on, and a refresh rate of 0
    // when it does not know it.
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0;
    return known && mode.refresh_rate > 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
#endif
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool forceSoftware)
{
    SDL_Renderer* renderer = nullptr;
    if (!forceSoftware)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | InStepWith(window));
    // Reached when software was asked for and also when no accelerated renderer could be made.
    if (!renderer)
    {
        // The window's surface straight to the display: SDL would otherwise
        // send it through an OpenGL texture, the whole window each time.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

} // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window,
                                                              bool forceSoftware)
{
    // SDL reads this hint while it creates the renderer, so it has to be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = CreateWindowRenderer(window, forceSoftware);
    if (!renderer)
    {
        std::fprintf(stderr, "render: cannot create a renderer: %s\n", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, window, nullptr));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(PixelSize size)
{
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.Width, size.Height, 32, SDL_PIXELFORMAT_RGBA32);
    // The renderer draws into the surface without owning it, so the backend takes both and frees
    // both.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer)
    {
        std::fprintf(stderr, "render: cannot create an offscreen renderer: %s\n", SDL_GetError());
        // SDL_FreeSurface accepts null, so this also serves when the surface itself could not be
        // made.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr, surface));
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target)
    : renderer(renderer), window(window), target(target)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Asked of the renderer itself, since the software one may be a fallback nobody requested.
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    inStep = window && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    drawsOnWindowSurface = window && software;
    // SDL reports 0 when a renderer states no limit; the member then keeps its initial value.
    if (info.max_texture_width > 0)
        maxTextureSize = std::min(info.max_texture_width, info.max_texture_height);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend()
{
    // The order matters: destroying the renderer frees its textures, so they go before it, and the
    // surface goes last because the renderer draws into it.
    for (SDL_Texture* texture : textures)
    {
        if (texture)
            SDL_DestroyTexture(texture);
    }
    for (const auto& kept : stretches)
        SDL_DestroyTexture(kept.second.Copy);
    if (frame)
        SDL_DestroyTexture(frame);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TextureId SdlRenderBackend::CreateTexture(const Image& image)
{
    const TextureId texture = CreateBlankTexture({image.Width, image.Height});
    // A failed creation gives a null id, which Find does not accept. Image rows have no padding,
    // so a row is Width * 4 bytes.
    if (!texture.IsNull())
        SDL_UpdateTexture(Find(texture), nullptr, image.Rgba.data(), image.Width * 4);
    return texture;
}

TextureId SdlRenderBackend::CreateBlankTexture(PixelSize size)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, size.Width, size.Height);
    if (!texture)
    {
        std::fprintf(stderr, "render: cannot create a %dx%d texture: %s\n", size.Width, size.Height,
                     SDL_GetError());
        return {};
    }
    // Blending is the state a texture rests in; Draw and Stretched switch it off for one copy and
    // put it back.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures.push_back(texture);
    // The id is the index plus one, and slots are never removed, so an id is not used again.
    return {std::int32_t(textures.size())};
}

void SdlRenderBackend::UpdateTexture(TextureId texture, const PixelRect& region, const Image& image)
{
    const SDL_Rect rect{region.X, region.Y, region.Width, region.Height};
    SDL_UpdateTexture(Find(texture), &rect, image.Rgba.data(), image.Width * 4);
    // Copies stretched from the old pixels would otherwise go on being drawn.
    ForgetStretchesOf(Find(texture));
}

void SdlRenderBackend::DestroyTexture(TextureId texture)
{
    // The copies are keyed by the texture's address, which SDL may give to a later texture; that
    // one would then be drawn with the old picture.
    ForgetStretchesOf(Find(texture));
    SDL_DestroyTexture(Find(texture));
    // Draw skips a quad whose slot is null.
    textures[std::size_t(texture.Value - 1)] = nullptr;
}

SDL_Texture* SdlRenderBackend::Find(TextureId texture) const
{
    assert(texture.Value > 0 && std::size_t(texture.Value) <= textures.size() &&
           "not a texture of this backend");
    return textures[std::size_t(texture.Value - 1)];
}

PixelSize SdlRenderBackend::OutputSize() const
{
    PixelSize size;
    SDL_GetRendererOutputSize(renderer, &size.Width, &size.Height);
    return size;
}

float SdlRenderBackend::PixelDensity() const
{
    if (!window)
        return 1.0f;
    int points = 0;
    int unused = 0;
    SDL_GetWindowSize(window, &points, &unused);
    // 1440 pixels across 720 points give 2. A window without width counts as 1 to avoid dividing
    // by zero.
    return points > 0 ? float(OutputSize().Width) / float(points) : 1.0f;
}

bool SdlRenderBackend::TargetFrame()
{
    // Set even if the texture cannot be had: the quads then go straight to the window, and Present
    // finds that no frame was kept.
    frameBegun = true;
    const PixelSize size = OutputSize();
    // A new texture starts with undefined pixels. KeepsFrame compares the sizes too, so the frame
    // after a resize is asked for whole.
    if (frame && frameSize != size)
    {
        SDL_DestroyTexture(frame);
        frame = nullptr;
    }
    if (!frame)
    {
        // The window's own format, so quads blend into the frame as into the window.
        frame = SDL_CreateTexture(renderer, SDL_GetWindowPixelFormat(window),
                                  SDL_TEXTUREACCESS_TARGET, size.Width, size.Height);
        frameSize = size;
        // Present copies the frame over the window's pixels, so its alpha must not mix the two.
        if (frame)
            SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    }
    return frame && SDL_SetRenderTarget(renderer, frame) == 0;
}

bool SdlRenderBackend::KeepsFrame() const
{
    // Offscreen, the surface itself holds the last frame. On a window the kept texture counts only
    // while it has the output's size.
    return !window || (frameKept && frameSize == OutputSize());
}

void SdlRenderBackend::ClearRegion(Color color, const PixelRect& region)
{
    if (window)
        TargetFrame();
    const SDL_Rect rect{region.X, region.Y, region.Width, region.Height};
    redrawn = region;
    SDL_RenderSetClipRect(renderer, &rect);
    // Without blending the colour replaces the old pixels even when it is partly transparent.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(color.R), ToByte(color.G), ToByte(color.B),
                           ToByte(color.A));
    SDL_RenderFillRect(renderer, &rect);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::Clear(Color color)
{
    if (window)
        TargetFrame();
    redrawn.reset();
    // Lifted for the quads that follow; SDL_RenderClear ignores the clip anyway.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, ToByte(color.R), ToByte(color.G), ToByte(color.B),
                           ToByte(color.A));
    SDL_RenderClear(renderer);
}

void SdlRenderBackend::SetClip(const std::optional<PixelRect>& clip)
{
    if (!clip)
    {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect rect{clip->X, clip->Y, clip->Width, clip->Height};
    SDL_RenderSetClipRect(renderer, &rect);
}

void SdlRenderBackend::Draw(const DrawCommand& command)
{
    // A frame whose first quad covers the screen begins without a clear.
    if (window && !frameBegun)
    {
        TargetFrame();
        redrawn.reset();
    }
    SDL_Texture* texture = Find(command.Texture);
    if (!texture)
        return;
    SDL_Rect source{command.Source.X, command.Source.Y, command.Source.Width,
                    command.Source.Height};
    const PixelRect snapped = command.SnappedToPixels();
    const SDL_Rect drawn{snapped.X, snapped.Y, snapped.Width, snapped.Height};
    // SDL stretches a turned picture its own way before turning it.
    if (SDL_Texture* stretched =
            command.Rotation == 0.0f ? Stretched(texture, source, drawn) : nullptr)
    {
        // The copy already has the drawn size, so what follows is a one-to-one copy of all of it,
        // still tinted and blended as the command says.
        texture = stretched;
        source = {0, 0, drawn.w, drawn.h};
    }
    // SDL keeps these values on the texture, so each draw sets them again, even for a plain white
    // tint.
    SDL_SetTextureColorMod(texture, ToByte(command.Tint.R), ToByte(command.Tint.G),
                           ToByte(command.Tint.B));
    SDL_SetTextureAlphaMod(texture, ToByte(command.Tint.A));
    if (command.Opaque)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    if (command.Rotation == 0.0f)
        SDL_RenderCopy(renderer, texture, &source, &drawn);
    else
    {
        const SDL_FRect dest{command.Centre.X - command.Size.X * 0.5f,
                             command.Centre.Y - command.Size.Y * 0.5f, command.Size.X,
                             command.Size.Y};
        // A null centre makes SDL turn the quad about the middle of dest, and its positive angles
        // run clockwise like the command's.
        SDL_RenderCopyExF(renderer, texture, &source, &dest, double(command.Rotation), nullptr,
                          SDL_FLIP_NONE);
    }
    if (command.Opaque)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// Decides whether a scaled quad is drawn from a kept copy. Quads past the edge or blown up eight
// times (4 source pixels to 32) get one whatever their size, because clipping can spoil them. Of
// the others, 300 by 200 is within the limit of 65536 pixels and 300 by 300 is not.
bool SdlRenderBackend::KeepsStretch(const SDL_Rect& source, const SDL_Rect& drawn) const
{
    const PixelSize output = OutputSize();
    const bool pastTheEdge = drawn.x < 0 || drawn.y < 0 || drawn.x + drawn.w > output.Width ||
                             drawn.y + drawn.h > output.Height;
    if (pastTheEdge || drawn.w >= source.w * BlownUp || drawn.h >= source.h * BlownUp)
        return true;
    // A large picture within the frame is stretched only where it is drawn:
    // a copy of it would cost more memory than the stretch costs time.
    if (drawn.w * drawn.h > LargestKeptStretch)
        return false;
    if (!SDL_RenderIsClipEnabled(renderer))
        return true;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_Rect kept{};
    // A clip that cuts the quad leaves less to stretch, so a copy pays only when the whole quad
    // lies inside it.
    return SDL_IntersectRect(&drawn, &clip, &kept) && SDL_RectEquals(&kept, &drawn);
}

SDL_Texture* SdlRenderBackend::Stretched(SDL_Texture* texture, const SDL_Rect& source,
                                         const SDL_Rect& drawn)
{
    const bool scaled = drawn.w != source.w || drawn.h != source.h;
    // Snapping can leave a thin quad with no width: edges at 10.1 and 10.4 both land on 10. No
    // texture can be made for that.
    if (!software || !scaled || drawn.w <= 0 || drawn.h <= 0 || !KeepsStretch(source, drawn))
        return nullptr;
    // The key holds the drawn size but not the place, so a picture that only moves goes on using
    // its copy.
    const StretchKey key{texture, {source.x, source.y, source.w, source.h}, drawn.w, drawn.h};
    if (const auto kept = stretches.find(key); kept != stretches.end())
    {
        kept->second.Used = true;
        return kept->second.Copy;
    }
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_TARGET, drawn.w, drawn.h);
    if (!copy)
        return nullptr;
    // As SDL stretches it each time: the whole picture, unblended and unmodulated.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    // Switching the render target loses the clip set on the frame texture, so target and clip are
    // both saved and put back.
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_SetRenderTarget(renderer, copy);
    // An earlier Draw may have left its tint on the texture. Stretched into the copy it would
    // count twice, an alpha of 0.5 showing as 0.25.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect whole{0, 0, drawn.w, drawn.h};
    SDL_RenderCopy(renderer, texture, &source, &whole);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, target);
    // SDL reports an empty rectangle when there is no clip; null restores that state.
    SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&clip) ? nullptr : &clip);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // Marked as used from the start, or the Present that ends this frame would destroy it.
    stretches.emplace(key, Stretch{copy, true});
    return copy;
}

void SdlRenderBackend::ForgetStretchesOf(SDL_Texture* texture)
{
    std::erase_if(stretches,
                  [texture](const auto& kept)
                  {
                      const bool made = kept.first.From == texture;
                      if (made)
                          SDL_DestroyTexture(kept.second.Copy);
                      return made;
                  });
}

// Each pass clears the mark of the copies used since the last one and destroys the unmarked. A
// copy used in frame 1 alone survives the first Present and goes at the second.
void SdlRenderBackend::ForgetUnusedStretches()
{
    for (auto kept = stretches.begin(); kept != stretches.end();)
    {
        if (kept->second.Used)
        {
            kept->second.Used = false;
            ++kept;
            continue;
        }
        SDL_DestroyTexture(kept->second.Copy);
        kept = stretches.erase(kept);
    }
}

void SdlRenderBackend::Present()
{
    ForgetUnusedStretches();
    // Asking SDL for the target tells whether TargetFrame succeeded, not merely whether a texture
    // exists.
    frameKept = window && frame && SDL_GetRenderTarget(renderer) == frame;
    const std::optional<SDL_Rect> part =
        frameKept && redrawn
            ? std::optional<SDL_Rect>({redrawn->X, redrawn->Y, redrawn->Width, redrawn->Height})
            : std::nullopt;
    if (frameKept)
    {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, frame, part ? &*part : nullptr, part ? &*part : nullptr);
    }
    if (drawsOnWindowSurface)
    {
        // The drawing waits in SDL's batch until flushed into the surface.
        SDL_RenderFlush(renderer);
        const bool sent = part ? SDL_UpdateWindowSurfaceRects(window, &*part, 1) == 0
                               : SDL_UpdateWindowSurface(window) == 0;
        // If the surface did not reach the display, the window does not show this frame, so
        // KeepsFrame must answer no and the next one is drawn whole.
        frameKept = frameKept && sent;
    }
    else
        SDL_RenderPresent(renderer);
    frameBegun = false;
}

Image SdlRenderBackend::ReadPixels() const
{
    const PixelSize size = OutputSize();
    Image image{size.Width, size.Height,
                std::vector<std::uint8_t>(std::size_t(size.Width * size.Height * 4))};
    // SDL reads from the current render target, so on a window this has to run before Present
    // switches away from the frame texture.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Rgba.data(),
                         size.Width * 4);
    return image;
}

namespace
{

// An SDL stream that appends to a string: the PNG is encoded in memory first,
// so writing it to disk is one checked step.
SDL_RWops* StringWriter(std::string& out)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    // The stream holds a bare pointer, so the string must outlive it.
    stream->hidden.unknown.data1 = &out;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count)
    {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not bytes; fewer than count would mean an
        // error.
        return count;
    };
    stream->size = [](SDL_RWops* self)
    { return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
    stream->close = [](SDL_RWops* self)
    {
        // The stream was allocated by SDL_AllocRW and is freed by its own close, so nobody may use
        // it afterwards.
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

std::optional<std::string> EncodePng(Image& image)
{
    // The surface borrows the image's pixels, so the image must stay alive and unresized until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        image.Rgba.data(), image.Width, image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string png;
    SDL_RWops* stream = surface ? StringWriter(png) : nullptr;
    // The final 1 hands the stream to SDL_image, which closes it.
    const bool encoded = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    return encoded ? std::optional<std::string>(std::move(png)) : std::nullopt;
}

} // namespace

bool SdlRenderBackend::SavePng(const std::string& path)
{
    Image image = ReadPixels();
    const auto png = EncodePng(image);
    // An empty text means success. SDL's own message is used when the encoding failed, and no file
    // is touched then.
    const std::string problem = png ? ReplaceFile(path, *png) : SDL_GetError();
    if (!problem.empty())
        std::fprintf(stderr, "render: cannot write %s: %s\n", path.c_str(), problem.c_str());
    return problem.empty();
}

} // namespace Quillaby::Platform::Render
