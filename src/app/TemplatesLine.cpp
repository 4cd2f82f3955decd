#include "app/ArtPalette.h"
#include "app/SortingOrders.h"
#include "app/TemplateArt.h"
#include "app/Templates.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgRasteriser.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Quillaby::Templates
{

using Platform::GameObject;
using Platform::Render::Image;
using Platform::Render::Sprite;

namespace
{

constexpr const char* SpriteName = "selection_line_segment";
// The drawn line is 0.5 units long, so a y scale of 2 × d makes it d long. It
// fills the upper half of a sprite whose lower half is empty: the sprite's
// pivot (its centre) sits on the chain's previous tile, and the line reaches
// from there to the next one.
constexpr float LineHeight = 0.5f;
constexpr int LengthPixels = 256;
// 0.36 units across at the x scale of 2.
constexpr int ThicknessPixels = 92;
constexpr float PixelsPerUnit = LengthPixels / LineHeight;

// Bilinear sample of straight-alpha pixels at (x, y) in source pixels.
void Sample(const Image& source, float x, float y, std::uint8_t* out)
{
    x = std::clamp(x, 0.0f, float(source.Width - 1));
    y = std::clamp(y, 0.0f, float(source.Height - 1));
    const int x0 = int(x);
    const int y0 = int(y);
    const int x1 = std::min(x0 + 1, source.Width - 1);
    const int y1 = std::min(y0 + 1, source.Height - 1);
    const float fx = x - float(x0);
    const float fy = y - float(y0);
    for (int c = 0; c < 4; ++c)
    {
        const float top =
            std::lerp(float(source.PixelAt(x0, y0)[c]), float(source.PixelAt(x1, y0)[c]), fx);
        const float bottom =
            std::lerp(float(source.PixelAt(x0, y1)[c]), float(source.PixelAt(x1, y1)[c]), fx);
        out[c] = std::uint8_t(std::lround(std::lerp(top, bottom, fy)));
    }
}

// The horizontal line art turned upright, widened to the wanted thickness and
// set in the top half of a transparent picture.
Image UprightSegment(const Image& horizontal)
{
    Image image = Image::Filled(ThicknessPixels, 2 * LengthPixels, {0, 0, 0, 0});
    const float alongScale = float(horizontal.Width) / float(LengthPixels);
    const float acrossScale = float(horizontal.Height) / float(ThicknessPixels);
    for (int y = 0; y < LengthPixels; ++y)
    {
        for (int x = 0; x < ThicknessPixels; ++x)
            Sample(horizontal, (float(y) + 0.5f) * alongScale - 0.5f,
                   (float(x) + 0.5f) * acrossScale - 0.5f, image.PixelAt(x, y));
    }
    return image;
}

const Sprite* SegmentSprite(SpriteAtlas& atlas, const std::filesystem::path& artFolder)
{
    if (const Sprite* made = atlas.Find(SpriteName))
        return made;
    const auto raster =
        Platform::Render::RasteriseSvg((artFolder / "selection_line.svg").string(), 2.0f);
    if (!raster)
        return TemplateArt::Find(atlas, SpriteName);
    return atlas.AddImage(SpriteName, UprightSegment(raster->Pixels), PixelsPerUnit);
}

} // namespace

Prefab SelectionLine(SpriteAtlas& atlas, const std::filesystem::path& artFolder)
{
    const Sprite* sprite = SegmentSprite(atlas, artFolder);
    return {"SelectionLine", [sprite](GameObject& root)
            {
                auto& renderer = root.AddComponent<Platform::Render::SpriteRenderer>(
                    sprite, SortingOrders::SelectionLine);
                renderer.Tint = ArtPalette::Ink;
            }};
}

} // namespace Quillaby::Templates
