/*
 * Checks that a cache of rasterised SVGs changes nothing but the work done. The tests store a
 * raster, then damage its file, edit the art or ask for other settings, and compare what comes
 * back with a raster made without the cache. Load answers from the cache alone and is empty when
 * there is no usable entry, while RasteriseSvgCached falls back to drawing and stores the result.
 * A last test takes the same path through the sprite atlas.
 */
#include "platform/render/SvgRasterCache.h"

#include "platform/render/NullRenderBackend.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SvgRasteriser.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace Quillaby::Platform::Render
{
namespace
{

constexpr const char* Picture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="100" viewBox="0 0 50 100">)"
    R"(<circle cx="25" cy="50" r="20" fill="#20a0ff"/></svg>)";

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes)
{
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the next step reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class SvgRasterCacheTest : public testing::Test
{
protected:
    SvgRasterCacheTest()
    {
        // A folder left by an earlier process with the same id would bring old entries into a test
        // that expects an empty cache.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        WriteAll(svg, Picture);
    }
    ~SvgRasterCacheTest() override { std::filesystem::remove_all(root); }

    // The default job is the one that is stored; a test changes one setting at a time to see
    // whether the entry still matches.
    SvgJob Job(float scale = 2.0f) const { return {svg.string(), scale, 4000, {50, 100}, {}}; }
    // Rasterises with the same settings as Job but without the cache, as the reference for
    // comparisons. The values here and in Job must be kept alike.
    Image Fresh(float scale = 2.0f) const
    {
        return RasteriseSvg(svg.string(), scale, 4000, {50, 100})->Pixels;
    }

    // The process id keeps test processes that run at once apart. The two members below are built
    // from this path, so it has to stay first.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("quillaby-cache-" + std::to_string(getpid()));
    const std::filesystem::path svg = root / "ball.svg";
    const SvgRasterCache cache{root / "cache"};
};

TEST_F(SvgRasterCacheTest, AStoredRasterIsReadBackAsRasterised)
{
    EXPECT_FALSE(cache.Load(Job())) << "an empty cache holds nothing";
    const auto made = RasteriseSvgCached(Job(), &cache);
    ASSERT_TRUE(made);
    const auto read = cache.Load(Job());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Pixels.Rgba, Fresh().Rgba);
    // 50 × 100 at scale 2 gives 100 × 200 pixels; the natural size is stored beside them and stays
    // unscaled.
    EXPECT_EQ(read->Pixels.Width, 100);
    EXPECT_EQ(read->Pixels.Height, 200);
    EXPECT_EQ(read->NaturalWidth, 50);
    EXPECT_EQ(read->NaturalHeight, 100);
}

using Damage = void (*)(const std::filesystem::path& entry);

struct DamageCase
{
    const char* Name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    Damage Apply;
};

class DamagedRasterCacheTest : public SvgRasterCacheTest,
                               public testing::WithParamInterface<DamageCase>
{
};

TEST_P(DamagedRasterCacheTest, IsIgnoredAndRebuilt)
{
    ASSERT_TRUE(RasteriseSvgCached(Job(), &cache));
    GetParam().Apply(cache.EntryFile(Job()));
    // Checked before the redraw, because the redraw replaces the entry and would hide a damaged
    // one that was accepted.
    EXPECT_FALSE(cache.Load(Job()));
    const auto redrawn = RasteriseSvgCached(Job(), &cache);
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(redrawn->Pixels.Rgba, Fresh().Rgba);
    const auto rebuilt = cache.Load(Job());
    ASSERT_TRUE(rebuilt) << "the damaged entry was replaced";
    EXPECT_EQ(rebuilt->Pixels.Rgba, Fresh().Rgba);
}

// The damages differ in what gives them away: some change the length of the file, others keep it
// and alter the content alone.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedRasterCacheTest,
    testing::Values(
        DamageCase{"Truncated", [](const std::filesystem::path& entry)
                   { std::filesystem::resize_file(entry, std::filesystem::file_size(entry) / 2); }},
        DamageCase{"Empty", [](const std::filesystem::path& entry) { WriteAll(entry, ""); }},
        DamageCase{"Garbage", [](const std::filesystem::path& entry)
                   { WriteAll(entry, std::string(100 * 200 * 4 + 40, 'x')); }},
        DamageCase{"APixelChanged",
                   [](const std::filesystem::path& entry)
                   {
                       std::string bytes = ReadAll(entry);
                       // Flips one bit in the middle. The length stays the same, so this entry can
                       // be refused only by looking at its bytes.
                       bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
                       WriteAll(entry, bytes);
                   }},
        DamageCase{"TheSizeChanged",
                   [](const std::filesystem::path& entry)
                   {
                       std::string bytes = ReadAll(entry);
                       bytes[24] = char(bytes[24] + 1);
                       WriteAll(entry, bytes);
                   }},
        DamageCase{"BytesAppended", [](const std::filesystem::path& entry)
                   { WriteAll(entry, ReadAll(entry) + "more"); }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.Name; });

TEST_F(SvgRasterCacheTest, AnEntryForOtherArtOrAnotherScaleIsStale)
{
    ASSERT_TRUE(RasteriseSvgCached(Job(), &cache));
    // The stored entry is for scale 2 and limit 4000, so a request that differs in either must
    // miss, even though the art is the same.
    EXPECT_FALSE(cache.Load(Job(3.0f))) << "another scale";
    EXPECT_FALSE(cache.Load({svg.string(), 2.0f, 90, {50, 100}, {}})) << "another size limit";

    std::string edited = Picture;
    // The new colour has as many characters as the old one, so the file keeps its length and the
    // change shows only in its content.
    edited.replace(edited.find("#20a0ff"), 7, "#ff8000");
    WriteAll(svg, edited);
    EXPECT_FALSE(cache.Load(Job())) << "the art changed";
    const auto redrawn = RasteriseSvgCached(Job(), &cache);
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(redrawn->Pixels.Rgba, Fresh().Rgba) << "drawn from the new art";
    // The redraw has stored an entry for the edited art, so the same job hits again.
    EXPECT_TRUE(cache.Load(Job()));
}

// The game's path: an atlas reading its rasters through a damaged cache
// draws exactly what one without a cache draws.
TEST_F(SvgRasterCacheTest, AnAtlasOverADamagedCacheDrawsAsWithoutOne)
{
    NullRenderBackend plainBackend;
    SpriteAtlas plain(plainBackend);
    // The scale is set before the picture is loaded, so the first raster is already made at 2.
    plain.SetRasterScale(2.0f);
    const Sprite* expected = plain.LoadSvg("ball", svg.string());
    ASSERT_NE(expected, nullptr);
    // A page can be wider than the sprite, so the pixels are copied row by row from the sprite's
    // own rectangle. This leaves out its place on the page, which need not be the same in two
    // atlases.
    const auto pixelsOf = [](const NullRenderBackend& backend, const Sprite& sprite)
    {
        const Image& page = backend.TexturePixels(sprite.Texture);
        std::string pixels;
        for (int y = 0; y < sprite.Source.Height; ++y)
            pixels.append(
                reinterpret_cast<const char*>(page.PixelAt(sprite.Source.X, sprite.Source.Y + y)),
                std::size_t(sprite.Source.Width) * 4);
        return pixels;
    };

    // Run 0 starts with no entry, run 1 finds the one that run 0 stored, and run 2 meets a damaged
    // one. A new atlas and backend in each run mean that only the folder carries anything over.
    for (int run = 0; run < 3; ++run)
    {
        SCOPED_TRACE(run);
        if (run == 2)
            WriteAll(cache.EntryFile(Job()), "damaged");
        NullRenderBackend backend;
        SpriteAtlas atlas(backend);
        atlas.CacheRastersIn(cache.Folder());
        atlas.SetRasterScale(2.0f);
        const Sprite* sprite = atlas.LoadSvg("ball", svg.string());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Size, expected->Size);
        EXPECT_EQ(pixelsOf(backend, *sprite), pixelsOf(plainBackend, *expected));
        // This also shows that the atlas and Job lead to the same entry file; otherwise run 2
        // would damage a file the atlas does not read.
        EXPECT_TRUE(std::filesystem::exists(cache.EntryFile(Job())));
    }
}

} // namespace
} // namespace Quillaby::Platform::Render
