#include "platform/render/SdlRenderBackend.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Quillaby::Platform::Render
{
namespace
{

// A picture whose every pixel differs, half transparent on its right, so a
// stretch that samples the wrong part or blends wrongly shows.
Image Picture()
{
    Image image{37, 23, {}};
    for (int y = 0; y < image.Height; ++y)
    {
        for (int x = 0; x < image.Width; ++x)
        {
            image.Rgba.push_back(std::uint8_t(x * 7));
            image.Rgba.push_back(std::uint8_t(y * 11));
            image.Rgba.push_back(std::uint8_t(x * y));
            image.Rgba.push_back(std::uint8_t(x < image.Width / 2 ? 255 : 128));
        }
    }
    return image;
}

struct StretchCase
{
    const char* Name;
    // Where the stretched picture's top left lies on the small screen.
    Vector2 Corner;
    Color Tint;
};

class StretchedDraw : public testing::TestWithParam<StretchCase>
{
protected:
    // The picture stretched to 100 x 90 with its top left at `corner`, on a
    // grey screen of `size`.
    static Image Drawn(PixelSize size, Vector2 corner, Color tint, int frames)
    {
        auto backend = SdlRenderBackend::Offscreen(size);
        const TextureId texture = backend->CreateTexture(Picture());
        for (int frame = 0; frame < frames; ++frame)
        {
            backend->Clear(Color{0.5f, 0.5f, 0.5f, 1.0f});
            backend->Draw(DrawCommand{texture,
                                      {0, 0, 37, 23},
                                      {corner.X + 50.0f, corner.Y + 45.0f},
                                      {100.0f, 90.0f},
                                      0.0f,
                                      tint,
                                      false});
            backend->Present();
        }
        return backend->ReadPixels();
    }
};

// A picture stretched past the screen's edge shows the pixels the same
// stretch shows drawn whole inside a larger screen, frame after frame and
// with its own tint each time.
TEST_P(StretchedDraw, PastTheEdgeShowsWhatTheWholeStretchShows)
{
    const StretchCase& stretch = GetParam();
    constexpr int Inset = 120;
    const Image whole =
        Drawn({400, 400}, {stretch.Corner.X + float(Inset), stretch.Corner.Y + float(Inset)},
              stretch.Tint, 1);
    for (const int frames : {1, 3})
    {
        const Image cut = Drawn({80, 70}, stretch.Corner, stretch.Tint, frames);
        int differing = 0;
        for (int y = 0; y < cut.Height; ++y)
        {
            for (int x = 0; x < cut.Width; ++x)
            {
                const auto at = std::size_t((y * cut.Width + x) * 4);
                const auto there = std::size_t(((y + Inset) * whole.Width + x + Inset) * 4);
                for (int channel = 0; channel < 3; ++channel)
                    differing += cut.Rgba[at + channel] != whole.Rgba[there + channel];
            }
        }
        EXPECT_EQ(differing, 0) << frames << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StretchedDraw,
    testing::Values(
        StretchCase{"PastTheTopLeft", {-30.0f, -25.0f}, Color::White()},
        StretchCase{"PastTheBottomRight", {10.0f, 5.0f}, Color::White()},
        StretchCase{"PastEveryEdgeTinted", {-10.0f, -10.0f}, Color{1.0f, 0.6f, 0.3f, 0.7f}},
        StretchCase{"PastTheBottomRightTinted", {10.0f, 5.0f}, Color{0.2f, 1.0f, 1.0f, 1.0f}}),
    [](const testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Quillaby::Platform::Render
