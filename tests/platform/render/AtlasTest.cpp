/*
 * Checks how pictures are packed onto texture pages and when their pixels are made.
 * NullRenderBackend keeps the textures readable, so the tests compare pixels and count live
 * textures without a window. A sprite pointer stays the same from the first call on, while Prepare
 * or a new raster scale can fill in or replace its texture and source rectangle; the tests
 * therefore hold a pointer and look at it again after each step.
 */
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ShelfPacker.h"
#include "platform/render/SpriteAtlas.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace Quillaby::Platform::Render
{
namespace
{

// The space a sprite takes on its page, padding on both sides included: a 5 x 5 rectangle at (10,
// 10) with padding 1 becomes 7 x 7 at (9, 9).
PixelRect Padded(const PixelRect& r, int padding)
{
    return {r.X - padding, r.Y - padding, r.Width + 2 * padding, r.Height + 2 * padding};
}

TEST(ShelfPacker, PlacesRectanglesApartWithTheirPaddingInsideThePageUntilFull)
{
    constexpr int page = 256;
    constexpr int padding = 2;
    ShelfPacker packer(page, page, padding);
    // A fixed seed gives the same rectangles on every run.
    std::minstd_rand random(7);
    std::vector<PixelRect> placed;
    // Sides run from 4 to 43, so a cell with its padding is about 27 px each way on average. 400
    // of them need some 300,000 px, and the page has 65,536, so it runs out of room.
    for (int i = 0; i < 400; ++i)
    {
        const int w = 4 + int(random() % 40);
        const int h = 4 + int(random() % 40);
        const auto rect = packer.Insert(w, h);
        // A rectangle that finds no room does not end the loop, as a smaller one may still fit.
        if (!rect)
            continue;
        EXPECT_EQ(rect->Width, w);
        EXPECT_EQ(rect->Height, h);
        const PixelRect cell = Padded(*rect, padding);
        EXPECT_GE(cell.X, 0);
        EXPECT_GE(cell.Y, 0);
        EXPECT_LE(cell.Right(), page);
        EXPECT_LE(cell.Bottom(), page);
        for (const PixelRect& other : placed)
            ASSERT_FALSE(cell.Overlaps(Padded(other, padding)));
        placed.push_back(*rect);
    }
    EXPECT_GT(placed.size(), 20u);
    EXPECT_LT(placed.size(), 400u) << "the page must fill up";
    EXPECT_FALSE(packer.Insert(page, 1)) << "wider than the page with its padding";
}

TEST(SpriteAtlas, CopiesEachImageIntoItsCellAndExtrudesItsEdgesIntoThePadding)
{
    NullRenderBackend backend;
    SpriteAtlas atlas(backend, 64);
    // Six pixels with red values 0, 40 and so on up to 200, so that a wrong row or column shows in
    // the comparison.
    Image gradient{3, 2, {}};
    for (int i = 0; i < 6; ++i)
        gradient.Rgba.insert(gradient.Rgba.end(), {std::uint8_t(i * 40), 0, 0, 255});
    const Sprite* a = atlas.AddImage("a", gradient);
    const Sprite* b = atlas.AddImage("b", Image::Filled(5, 5, {0, 1, 0, 1}));
    // With 1 px of padding this takes 62 of the page's 64 px, and the 2 px left over hold neither
    // a nor b.
    const Sprite* big = atlas.AddImage("big", Image::Filled(60, 60, {0, 0, 1, 1}));
    ASSERT_TRUE(a && b && big);
    EXPECT_EQ(atlas.PageCount(), 0) << "placed when the atlas is prepared";
    EXPECT_TRUE(atlas.Prepare());

    EXPECT_EQ(atlas.PageCount(), 2) << "the 60 px sprite needs a page of its own";
    EXPECT_NE(big->Texture, a->Texture);
    EXPECT_EQ(a->Texture, b->Texture);
    EXPECT_FALSE(Padded(a->Source, 1).Overlaps(Padded(b->Source, 1)));
    const Image& page = backend.TexturePixels(a->Texture);
    // Walks the image and the ring of padding around it. Clamping maps the ring to the nearest
    // edge pixel: x = -1 compares with column 0, x = 3 with column 2.
    for (int y = -1; y <= 2; ++y)
    {
        for (int x = -1; x <= 3; ++x)
        {
            const int sx = std::clamp(x, 0, 2);
            const int sy = std::clamp(y, 0, 1);
            EXPECT_EQ(0, std::memcmp(page.PixelAt(a->Source.X + x, a->Source.Y + y),
                                     gradient.PixelAt(sx, sy), 4))
                << "at " << x << "," << y;
        }
    }
    EXPECT_EQ(atlas.Find("b"), b);
    EXPECT_EQ(atlas.AddImage("b", Image::Filled(1, 1, {})), b) << "a name is loaded once";
    const Sprite* wide = atlas.AddImage("wide", Image::Filled(100, 10, {}));
    ASSERT_NE(wide, nullptr) << "larger than a page: a page of its own";
    EXPECT_TRUE(atlas.Prepare());
    EXPECT_EQ(backend.TexturePixels(wide->Texture).Width, 102);
    EXPECT_EQ(atlas.PageCount(), 3);
    EXPECT_FALSE(atlas.AddImage("huge", Image::Filled(5000, 10, {}))) << "beyond the backend";
}

TEST(SpriteAtlas, RasterisesSvgAtTheRasterScaleAndAgainWhenItChanges)
{
    // A screen larger than any raster here, so only the texture limit bounds them.
    NullRenderBackend backend({16384, 16384});
    SpriteAtlas atlas(backend);
    const Sprite* tall = atlas.LoadSvg("tall", std::string(QUILLABY_SOURCE_DIR) +
                                                   "/tests/platform/render/data/tall.svg");
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->Size, (Vector2{0.5f, 1.0f})) << "100 px of the file per world unit";
    EXPECT_EQ(tall->NativeSize, (Vector2{50, 100}));
    EXPECT_EQ(tall->Source.Width, 50);

    // A sprite that already has pixels is made again within this call, so the new raster can be
    // checked without Prepare.
    atlas.SetRasterScale(2.0f);
    EXPECT_EQ(atlas.Find("tall"), tall) << "the same sprite object, re-rasterised";
    EXPECT_EQ(tall->Size, (Vector2{0.5f, 1.0f}));
    EXPECT_EQ(tall->Source.Width, 100);
    EXPECT_EQ(tall->Source.Height, 200);
    const std::uint8_t* centre =
        backend.TexturePixels(tall->Texture).PixelAt(tall->Source.X + 50, tall->Source.Y + 100);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[3], 255);
    EXPECT_EQ(backend.LiveTextureCount(), 1) << "the old page is released";

    // At this scale the 100 px file would be 10,000 px high, so the limit decides: 4096 less the
    // padding at both ends.
    atlas.SetRasterScale(100.0f);
    EXPECT_EQ(tall->Source.Height, 4096 - 2 * SpriteAtlas::Padding)
        << "made smaller to fit the backend's largest texture";
    EXPECT_EQ(tall->Size, (Vector2{0.5f, 1.0f}));
}

TEST(SpriteAtlas, ADeclaredFolderCostsNoPixelsUntilASpriteIsFoundAndPrepared)
{
    NullRenderBackend backend;
    SpriteAtlas atlas(backend);
    const std::string folder = std::string(QUILLABY_SOURCE_DIR) + "/tests/platform/render/data";
    // The result counts the names newly declared, which is why the same folder gives 0 at the end.
    ASSERT_EQ(atlas.LoadFolder(folder), 1);
    EXPECT_EQ(backend.LiveTextureCount(), 0) << "declaring reads sizes, not pixels";
    EXPECT_FALSE(atlas.Prepare()) << "nothing was found yet";
    atlas.SetRasterScale(2.0f);
    EXPECT_EQ(backend.LiveTextureCount(), 0);

    // Find marks the sprite as wanted; from here on Prepare has something to do.
    const Sprite* tall = atlas.Find("tall");
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->Size, (Vector2{0.5f, 1.0f})) << "the size is known before the pixels";
    EXPECT_TRUE(tall->Texture.IsNull());
    EXPECT_TRUE(atlas.Prepare());
    EXPECT_EQ(tall->Source.Width, 100) << "rasterised once, at the scale in force";
    EXPECT_EQ(tall->Source.Height, 200);
    EXPECT_FALSE(tall->Texture.IsNull());
    EXPECT_FALSE(atlas.Prepare()) << "prepared sprites stay";
    EXPECT_EQ(atlas.LoadFolder(folder), 0) << "a declared name is declared once";
}

TEST(SpriteAtlas, AnSvgLargerThanTheScreenBothWaysIsRasterisedOnlyToCoverIt)
{
    // The cases share one atlas and run in order, so each starts from the raster the one before
    // left. Rasterised is what Prepare returns: whether it had to make the picture anew.
    struct Case
    {
        PixelSize Screen;
        PixelSize Raster;
        bool Rasterised;
        const char* Why;
    };
    // The 50 x 100 px file at a raster scale of 2 (100 x 200 px).
    const Case cases[] = {
        {{720, 1280}, {100, 200}, false, "loaded smaller than the screen: the atlas's scale"},
        {{40, 60}, {50, 100}, true, "covering 40 x 60 needs a scale of 0.8, up to 1"},
        {{30, 40}, {38, 75}, true, "covering 30 x 40 needs 0.6, up to 0.75"},
        {{31, 41}, {38, 75}, false, "a screen that needs the same quarter keeps the raster"},
        {{120, 60}, {100, 200}, true, "a screen wider than the picture: not a background"},
    };
    NullRenderBackend backend;
    SpriteAtlas atlas(backend);
    atlas.SetRasterScale(2.0f);
    const Sprite* tall = atlas.LoadSvg("tall", std::string(QUILLABY_SOURCE_DIR) +
                                                   "/tests/platform/render/data/tall.svg");
    ASSERT_NE(tall, nullptr);
    // Covering takes the larger of the two ratios to the file's 50 x 100 px, rounded up to a
    // quarter. For 30 x 40 that is max(0.6, 0.4), up to 0.75, which gives 37.5 x 75, stored as 38
    // x 75. For 31 x 41 it is 0.62, also up to 0.75, so nothing is made.
    for (const Case& c : cases)
    {
        backend.SetOutput(c.Screen, 1.0f);
        EXPECT_EQ(atlas.Prepare(), c.Rasterised) << c.Why;
        EXPECT_EQ(tall->Source.Width, c.Raster.Width) << c.Why;
        EXPECT_EQ(tall->Source.Height, c.Raster.Height) << c.Why;
        EXPECT_EQ(tall->Size, (Vector2{0.5f, 1.0f})) << "drawn at the same size: " << c.Why;
        const std::uint8_t* centre =
            backend.TexturePixels(tall->Texture)
                .PixelAt(tall->Source.X + c.Raster.Width / 2, tall->Source.Y + c.Raster.Height / 2);
        EXPECT_EQ(centre[0], 255) << c.Why;
        EXPECT_EQ(backend.LiveTextureCount(), 1) << "the old page is released: " << c.Why;
    }
}

// Art that cannot be made is not tried again on every frame, only at a new scale.
TEST(SpriteAtlas, ArtThatFailsWaitsForTheNextScale)
{
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / "atlas-fails-once";
    std::filesystem::create_directories(folder);
    // Overwriting lets the test start even if a run that broke off left the file behind.
    std::filesystem::copy_file(
        std::string(QUILLABY_SOURCE_DIR) + "/tests/platform/render/data/tall.svg",
        folder / "gone.svg", std::filesystem::copy_options::overwrite_existing);
    NullRenderBackend backend;
    SpriteAtlas atlas(backend);
    ASSERT_EQ(atlas.LoadFolder(folder.string()), 1);
    const Sprite* gone = atlas.Find("gone");
    ASSERT_NE(gone, nullptr);
    // Declaring has read the size already; the pixels are needed only in Prepare, which now finds
    // no file.
    std::filesystem::remove(folder / "gone.svg");
    EXPECT_TRUE(atlas.HasWork());
    EXPECT_FALSE(atlas.Prepare());
    EXPECT_TRUE(gone->Texture.IsNull());
    EXPECT_FALSE(atlas.HasWork()) << "not tried again at this scale";

    std::filesystem::copy_file(std::string(QUILLABY_SOURCE_DIR) +
                                   "/tests/platform/render/data/tall.svg",
                               folder / "gone.svg");
    atlas.SetRasterScale(2.0f);
    EXPECT_FALSE(gone->Texture.IsNull()) << "a new scale tries again";
    EXPECT_FALSE(atlas.HasWork());
    std::filesystem::remove_all(folder);
}

// A picture without pixels, or painted at another size, is not placed, and
// then asks for no work until a new scale, not on every frame.
TEST(SpriteAtlas, PicturesThatCannotBePlacedAskForNoMoreWork)
{
    NullRenderBackend backend;
    SpriteAtlas atlas(backend);
    atlas.AddImage("empty", Image{});
    // Declared as 8 x 8 but painted 4 x 4, whatever the scale.
    atlas.AddPainted("misdrawn", {8, 8}, 50.0f,
                     [] {
                         return Image::Filled(4, 4, Color{1, 1, 1, 1});
                     });
    EXPECT_FALSE(atlas.Prepare());
    EXPECT_FALSE(atlas.HasWork());
    atlas.SetRasterScale(2.0f);
    EXPECT_FALSE(atlas.HasWork()) << "tried again at the new scale, and given up again";
    EXPECT_EQ(backend.LiveTextureCount(), 0);
}

TEST(SpriteAtlas, AnUnreadableSvgGivesNoSprite)
{
    NullRenderBackend backend;
    SpriteAtlas atlas(backend);
    // A failed load leaves no entry under the name, so Find gives null as well.
    EXPECT_EQ(atlas.LoadSvg("missing", "/nonexistent/missing.svg"), nullptr);
    EXPECT_EQ(atlas.Find("missing"), nullptr);
}

} // namespace
} // namespace Quillaby::Platform::Render
