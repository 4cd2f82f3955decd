#include "app/TemplateArt.h"

#include "platform/render/Image.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/resources/AssetRoot.h"

#include <cstdio>

namespace Quillaby::TemplateArt
{

using Platform::Render::Color;
using Platform::Render::Image;
using Platform::Render::Sprite;

std::filesystem::path ArtFolder(const std::filesystem::path& assetRoot)
{
    return assetRoot / "art";
}

const Sprite* Find(Platform::Render::SpriteAtlas& atlas, const std::string& name)
{
    if (const Sprite* sprite = atlas.Find(name))
        return sprite;
    std::fprintf(stderr, "quillaby: assets/art/%s.svg is missing; a grey square stands in\n",
                 name.c_str());
    return atlas.AddImage(name, Image::Filled(128, 128, Color{0.6f, 0.6f, 0.6f, 1.0f}));
}

float CellSize(Platform::Render::SpriteAtlas& atlas)
{
    // Only the width is read, so board code that takes this value treats cells as square.
    return Find(atlas, "tile_color1")->Size.X;
}

} // namespace Quillaby::TemplateArt
