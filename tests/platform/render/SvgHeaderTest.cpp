/*
 * Checks the size an SVG declares in its opening tag, which can be read without rasterising the
 * picture. One test feeds short texts to the parser; the other compares the size read from real
 * art files with the natural size the rasteriser reports for them.
 */
#include "platform/render/SvgHeader.h"

#include "platform/render/SvgRasteriser.h"
#include "platform/resources/AssetRoot.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby::Platform::Render
{
namespace
{

struct HeaderCase
{
    const char* Text;
    // Empty when the text declares no usable size.
    std::optional<PixelSize> Size;
};

class SvgHeaderTest : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(SvgHeaderTest, ReadsTheDeclaredSizeFromTheSvgTag)
{
    EXPECT_EQ(SvgDeclaredSize(GetParam().Text), GetParam().Size) << GetParam().Text;
}

// Width and height win over the viewBox, and fractions round up: 20.5 gives 21 and 30.2 gives 31.
// A percentage, a zero, a lone width, another tag name or a tag that is not closed gives no size.
// The name must match whole, so stroke-width is not taken for width.
INSTANTIATE_TEST_SUITE_P(
    Headers, SvgHeaderTest,
    testing::Values(
        HeaderCase{R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64">)",
                   PixelSize{128, 64}},
        HeaderCase{R"(<?xml version="1.0"?><!-- a comment -->)"
                   R"(<svg width='20.5px' height='10px' viewBox="0 0 99 99">)",
                   PixelSize{21, 10}},
        HeaderCase{"<svg\n  width=\"20.5px\"\n  height = '10px'>", PixelSize{21, 10}},
        HeaderCase{R"(<svg viewBox="0 0 1080 1920">)", PixelSize{1080, 1920}},
        HeaderCase{R"(<svg viewBox="0,0,30.2,40">)", PixelSize{31, 40}},
        HeaderCase{R"(<svg stroke-width="3" viewBox="0 0 30 40">)", PixelSize{30, 40}},
        HeaderCase{R"(<svg width="100%" height="100%">)", std::nullopt},
        HeaderCase{R"(<svg width="0" height="10">)", std::nullopt},
        HeaderCase{R"(<svg width="10">)", std::nullopt},
        HeaderCase{R"(<svgfoo width="10" height="10">)", std::nullopt},
        HeaderCase{R"(<svg width="10" height="10")", std::nullopt}, HeaderCase{"", std::nullopt}));

// The header must agree with the raster for every picture the game ships,
// or a declared sprite would be drawn at a size its pixels do not have.
TEST(SvgHeader, AgreesWithTheRasterisedSizeOfEveryArtFile)
{
    std::vector<SvgJob> jobs;
    for (const auto& file : std::filesystem::directory_iterator(DefaultAssetRoot() / "art"))
    {
        // The small scale keeps the work low; the natural size compared below does not depend on
        // it.
        if (file.path().extension() == ".svg")
            jobs.push_back({file.path().string(), 0.25f, 16384, {}, {}});
    }
    // Without this a wrong or empty folder would let the test pass with nothing compared.
    ASSERT_GT(jobs.size(), 20u);
    RasteriseSvgs(jobs,
                  [&](std::size_t i, std::optional<SvgRaster> raster)
                  {
                      // A failed assertion leaves only this callback, so the other pictures are
                      // still checked.
                      ASSERT_TRUE(raster) << jobs[i].Path;
                      EXPECT_EQ(ReadSvgDeclaredSize(jobs[i].Path),
                                (PixelSize{raster->NaturalWidth, raster->NaturalHeight}))
                          << jobs[i].Path;
                  });
    EXPECT_EQ(ReadSvgDeclaredSize("/nonexistent/picture.svg"), std::nullopt);
}

} // namespace
} // namespace Quillaby::Platform::Render
