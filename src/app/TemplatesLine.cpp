#include "app/SortingOrders.h"
#include "app/TemplateArt.h"
#include "app/Templates.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgHeader.h"
#include "platform/render/SvgRasteriser.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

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
constexpr const char* CoreSpriteName = "selection_line_core";
// A y scale of 2 × d stretches the sprite's half length of 0.5 units to d:
// the line runs from the sprite's pivot (its centre, on the chain's previous
// tile) up to the next tile, with a round cap past each end so consecutive
// segments join smoothly. Above the pivot the picture holds the line and the
// far cap, below it the near cap and nothing else.
constexpr float LineHeight = 0.5f;
constexpr int LengthPixels = 256;
constexpr float PixelsPerUnit = LengthPixels / LineHeight;
// The line's width as a share of a cell.
constexpr float WidthShare = 0.46f;
// The soft white core's share of the line's half width, and its opacity.
constexpr float CoreShare = 0.3f;
constexpr float CoreOpacity = 0.42f;

// The picture's size for a board whose neighbouring centres are `cell` units
// apart. Along the line a sprite pixel spans `cell` times what it spans
// across (at d = cell), so the caps are that much shorter in pixels to come
// out round between straight neighbours.
struct CapsuleShape
{
    explicit CapsuleShape(float cell)
        : Stretch(cell), Thickness(int(std::lround(WidthShare * cell * PixelsPerUnit / 2.0f))),
          Cap(int(std::ceil(float(Thickness) / 2.0f / cell)))
    {
    }

    float Stretch;
    int Thickness;
    int Cap;
};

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

// Where a pixel lies: its distance to the segment as a share of the half
// width (0 on the axis, 1 on the edge), and whether it is in the joint, the
// round cap that the previous segment of the chain already drew around the
// pivot, ahead of the pivot or behind it.
struct CapsulePoint
{
    float Share = 0.0f;
    float FromPivot = 0.0f;
    bool AheadOfPivot = false;

    bool InJoint() const { return FromPivot < 1.0f; }
};

// A capsule around the segment from the far end to the pivot, painted pixel
// by pixel.
template <class Paint> Image Capsule(const CapsuleShape& shape, Paint paint)
{
    Image image = Image::Filled(shape.Thickness, 2 * (LengthPixels + shape.Cap), {0, 0, 0, 0});
    const float half = float(shape.Thickness) / 2.0f;
    const float farEnd = float(shape.Cap);
    const float pivot = float(shape.Cap + LengthPixels);
    for (int y = 0; y < LengthPixels + 2 * shape.Cap; ++y)
    {
        for (int x = 0; x < shape.Thickness; ++x)
        {
            const float centre = float(y) + 0.5f;
            const float across = float(x) + 0.5f - half;
            const float beyondEnd = (centre - std::clamp(centre, farEnd, pivot)) * shape.Stretch;
            const float fromPivot = std::hypot(across, (centre - pivot) * shape.Stretch);
            paint(CapsulePoint{std::hypot(across, beyondEnd) / half, fromPivot / half,
                               centre < pivot},
                  image.PixelAt(x, y));
        }
    }
    return image;
}

// The share of the half width inside the cross-section's rim.
float BodyShare(const Image& crossSection, float middle, float half)
{
    std::uint8_t centre[4];
    Sample(crossSection, middle, half, centre);
    for (float share = 0.0f; share < 1.0f; share += 0.01f)
    {
        std::uint8_t here[4];
        Sample(crossSection, middle, half * (1.0f - share), here);
        if (std::abs(int(here[0]) - int(centre[0])) > 8)
            return share;
    }
    return 1.0f;
}

// The line art is a cross-section, edge to edge across its height. In the
// joint the segment paints only the body colour, over the previous segment's
// cap, so that consecutive segments read as one unbroken line.
Image LineBody(const CapsuleShape& shape, const Image& crossSection)
{
    const float middle = float(crossSection.Width) / 2.0f;
    const float half = float(crossSection.Height) / 2.0f;
    const float bodyShare = BodyShare(crossSection, middle, half);
    return Capsule(shape,
                   [&](const CapsulePoint& point, std::uint8_t* out)
                   {
                       if (point.Share >= 1.0f)
                           return;
                       if (point.InJoint())
                       {
                           if ((point.AheadOfPivot ? point.Share : point.FromPivot) < bodyShare)
                               Sample(crossSection, middle, half, out);
                           return;
                       }
                       Sample(crossSection, middle, half * (1.0f - point.Share), out);
                       // Half a pixel of fade keeps the rounded edge smooth.
                       const float edge = std::clamp(
                           (1.0f - point.Share) * float(shape.Thickness) / 2.0f, 0.0f, 1.0f);
                       out[3] = std::uint8_t(std::lround(float(out[3]) * edge));
                   });
}

// In the joint only what the previous segment's core left out.
Image LineCore(const CapsuleShape& shape)
{
    return Capsule(shape,
                   [](const CapsulePoint& point, std::uint8_t* out)
                   {
                       if (point.InJoint() && (!point.AheadOfPivot || point.FromPivot < CoreShare))
                           return;
                       const float fade =
                           std::clamp((CoreShare - point.Share) / CoreShare, 0.0f, 1.0f);
                       out[0] = out[1] = out[2] = 255;
                       out[3] = std::uint8_t(std::lround(255.0f * CoreOpacity * std::sqrt(fade)));
                   });
}

struct LineSprites
{
    const Sprite* Body = nullptr;
    const Sprite* Core = nullptr;
};

// Painted when first drawn: a game without a screen never rasterises the line.
LineSprites Sprites(SpriteAtlas& atlas, const std::filesystem::path& artFolder)
{
    if (const Sprite* made = atlas.Find(SpriteName))
        return {made, atlas.Find(CoreSpriteName)};
    const std::string file = (artFolder / "selection_line.svg").string();
    if (!Platform::Render::ReadSvgDeclaredSize(file))
        return {TemplateArt::Find(atlas, SpriteName), nullptr};
    const CapsuleShape shape(TemplateArt::CellSize(atlas));
    const Platform::Render::PixelSize size{shape.Thickness, 2 * (LengthPixels + shape.Cap)};
    const auto body = [file, shape]
    {
        const auto raster = Platform::Render::RasteriseSvg(file, 2.0f);
        return raster ? LineBody(shape, raster->Pixels) : Image{};
    };
    return {
        atlas.AddPainted(SpriteName, size, PixelsPerUnit, body),
        atlas.AddPainted(CoreSpriteName, size, PixelsPerUnit, [shape] { return LineCore(shape); })};
}

} // namespace

Prefab SelectionLine(SpriteAtlas& atlas, const std::filesystem::path& artFolder)
{
    const LineSprites sprites = Sprites(atlas, artFolder);
    // The root's tint is the chain's colour, set by the input system; the
    // core above it stays white.
    return {"SelectionLine", [sprites](GameObject& root)
            {
                root.AddComponent<Platform::Render::SpriteRenderer>(sprites.Body,
                                                                    SortingOrders::SelectionLine);
                if (!sprites.Core)
                    return;
                GameObject& core = root.GetScene().CreateObject("core", &root);
                core.AddComponent<Platform::Render::SpriteRenderer>(
                    sprites.Core, SortingOrders::SelectionLine + 1);
            }};
}

} // namespace Quillaby::Templates
