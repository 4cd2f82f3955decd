/*
 * Draws two overlapping squares through SDL without a window, saves the frame as a PNG and reads
 * back which colour is on top. Each case sets layer, order and sequence of adding, so the rule is
 * tested on the finished pixels and not on a sorted list.
 */
#include "platform/render/PngFile.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SdlRenderBackend.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Quillaby::Platform::Render
{
namespace
{

struct Overlap
{
    const char* Name;
    int RedLayer, RedOrder, BlueLayer, BlueOrder;
    bool BlueAddedFirst;
    bool ExpectBlueOnTop;
};

Color PixelOf(const Image& image, int x, int y)
{
    const std::uint8_t* p = image.PixelAt(x, y);
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

class DrawOrderTest : public testing::TestWithParam<Overlap>
{
};

TEST_P(DrawOrderTest, TheLaterInDrawOrderCoversTheEarlierInTheScreenshot)
{
    const Overlap& c = GetParam();
    auto backend = SdlRenderBackend::Offscreen({100, 200});
    ASSERT_NE(backend, nullptr);
    RenderFixture fixture(*backend);
    // 8 px at 8 px per unit is 1 unit wide; the blue image at 4 px per unit is 2 units wide.
    const Sprite* red =
        fixture.renderer.Atlas().AddImage("red", Image::Filled(8, 8, {1, 0, 0, 1}), 8.0f);
    const Sprite* blue =
        fixture.renderer.Atlas().AddImage("blue", Image::Filled(8, 8, {0, 0, 1, 1}), 4.0f);
    // Blue is a 2-unit square on the centre, red a smaller one half over it.
    auto addBlue = [&] { fixture.AddSprite(blue, {0, 0, 0}, c.BlueOrder, c.BlueLayer); };
    // Where layer and order are equal, the sequence of adding decides, so the case chooses who
    // comes first.
    if (c.BlueAddedFirst)
        addBlue();
    fixture.AddSprite(red, {0.5f, 0, 0}, c.RedOrder, c.RedLayer);
    if (!c.BlueAddedFirst)
        addBlue();

    const std::string path =
        (std::filesystem::temp_directory_path() / (std::string("draw_order_") + c.Name + ".png"))
            .string();
    ASSERT_TRUE(fixture.renderer.Screenshot(path));

    // 20 px per unit: the overlap is right of the centre (50, 100).
    const auto shot = LoadPng(path);
    ASSERT_TRUE(shot);
    // Blue covers x from 30 to 70 and red from 50 to 70, so x = 55 lies in both and x = 35 in blue
    // alone.
    const Color overlap = PixelOf(*shot, 55, 100);
    const Color onlyBlue = PixelOf(*shot, 35, 100);
    EXPECT_EQ(onlyBlue, (Color{0, 0, 1, 1}));
    EXPECT_EQ(overlap, c.ExpectBlueOnTop ? (Color{0, 0, 1, 1}) : (Color{1, 0, 0, 1}));
    std::filesystem::remove(path);
}

// In the last case red has order -5 against 9 and still wins, because its layer is 1 against 0:
// the layer is compared before the order.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    testing::Values(Overlap{"HigherOrderWins", 0, 1, 0, 2, true, true},
                    Overlap{"HigherOrderWinsWhateverTheInsertion", 0, 2, 0, 1, false, false},
                    Overlap{"EqualOrderLaterAddedWins", 0, 0, 0, 0, true, false},
                    Overlap{"EqualOrderLaterAddedWinsTheOtherWay", 0, 0, 0, 0, false, true},
                    Overlap{"LayerBeatsOrder", 1, -5, 0, 9, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Quillaby::Platform::Render
