#include "app/TemplateArt.h"

#include "platform/render/Image.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SvgRasteriser.h"
#include "platform/resources/AssetRoot.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <optional>

namespace Quillaby::TemplateArt
{

using Platform::Render::Color;
using Platform::Render::Image;
using Platform::Render::Sprite;

std::filesystem::path ArtFolder()
{
    return Platform::DefaultAssetRoot() / "art";
}

namespace
{

// The art at its declared size, rasterised once per process: a game without a
// screen (the tests boot hundreds) draws nothing, so it never needs another
// scale, and rasterising is most of the cost of building a scene. Games on
// several threads (the bot's jobs) share it, so it is locked; a map's entries
// stay where they are, so the image outlives the lock.
const Image* Rasterised(const std::string& name)
{
    static std::mutex guard;
    static std::map<std::string, std::optional<Image>, std::less<>> cache;
    const std::lock_guard lock(guard);
    auto found = cache.find(name);
    if (found == cache.end())
    {
        const std::filesystem::path file = ArtFolder() / (name + ".svg");
        auto raster = std::filesystem::exists(file)
                          ? Platform::Render::RasteriseSvg(file.string(), 1.0f)
                          : std::nullopt;
        found =
            cache.emplace(name, raster ? std::optional(std::move(raster->Pixels)) : std::nullopt)
                .first;
    }
    return found->second ? &*found->second : nullptr;
}

} // namespace

const Sprite* Find(Platform::Render::SpriteAtlas& atlas, const std::string& name)
{
    if (const Sprite* sprite = atlas.Find(name))
        return sprite;
    if (const Image* pixels = Rasterised(name))
    {
        if (const Sprite* sprite = atlas.AddImage(name, *pixels))
            return sprite;
    }
    std::fprintf(stderr, "quillaby: assets/art/%s.svg is missing; a grey square stands in\n",
                 name.c_str());
    return atlas.AddImage(name, Image::Filled(128, 128, Color{0.6f, 0.6f, 0.6f, 1.0f}));
}

float CellSize(Platform::Render::SpriteAtlas& atlas)
{
    return Find(atlas, "tile_color1")->Size.X;
}

} // namespace Quillaby::TemplateArt
