/*
 * Keeps textures as plain images and each frame as a list of draw calls, so that both can be
 * looked at afterwards. Clear or ClearRegion empties the recording, Draw adds to it with the clip
 * then set, and Present moves it to where LastFrame reads it.
 */
#include "platform/render/NullRenderBackend.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>

namespace Quillaby::Platform::Render
{

TextureId NullRenderBackend::CreateTexture(const Image& image)
{
    textures.push_back(image);
    live.push_back(true);
    // Ids start at 1: the first texture sits at index 0, so each lookup subtracts one.
    return {std::int32_t(textures.size())};
}

TextureId NullRenderBackend::CreateBlankTexture(PixelSize size)
{
    return CreateTexture(Image::Filled(size.Width, size.Height, {0, 0, 0, 0}));
}

void NullRenderBackend::UpdateTexture(TextureId texture, const PixelRect& region,
                                      const Image& image)
{
    Image& target = textures.at(std::size_t(texture.Value - 1));
    assert(region.Right() <= target.Width && region.Bottom() <= target.Height &&
           "texture update outside the texture");
    for (int y = 0; y < region.Height; ++y)
        std::memcpy(target.PixelAt(region.X, region.Y + y), image.PixelAt(0, y),
                    std::size_t(region.Width * 4));
}

void NullRenderBackend::DestroyTexture(TextureId texture)
{
    // The slot stays, marked dead and emptied, so the other ids keep their index and none is
    // handed out twice.
    live.at(std::size_t(texture.Value - 1)) = false;
    textures[std::size_t(texture.Value - 1)] = {};
}

void NullRenderBackend::Clear(Color)
{
    ++clearCount;
    frame.clear();
    currentClip.reset();
    region.reset();
}

void NullRenderBackend::ClearRegion(Color, const PixelRect& redrawn)
{
    frame.clear();
    currentClip.reset();
    region = redrawn;
}

void NullRenderBackend::Present()
{
    // A frame may begin without a clear when its first quad covers the screen, so the recording
    // and its region are also emptied here.
    presented.swap(frame);
    frame.clear();
    presentedRegion = region;
    region.reset();
    ++presentCount;
}

bool NullRenderBackend::SavePng(const std::string& path)
{
    std::fprintf(stderr, "render: the null backend draws no pixels to write to %s\n", path.c_str());
    return false;
}

int NullRenderBackend::LiveTextureCount() const
{
    return int(std::count(live.begin(), live.end(), true));
}

const Image& NullRenderBackend::TexturePixels(TextureId texture) const
{
    return textures.at(std::size_t(texture.Value - 1));
}

} // namespace Quillaby::Platform::Render
