/*
 * Draws one stretched picture twice, through an offscreen SdlRenderBackend and through plain SDL
 * calls on a software renderer, and requires the same colour bytes from both. Each StretchCase
 * supplies the position, tint, clip and rotation that both paths share, while the screen, source
 * and target sizes are constants. SdlShows builds the expected image once per case, and the test
 * then draws several backend frames against it. The last test has no SDL reference: it compares
 * the backend's clipped frame with its own unclipped one.
 */
#include "platform/render/SdlRenderBackend.h"

#include <SDL2/SDL.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Quillaby::Platform::Render
{
namespace
{

// Both paths must use this size, since the pixel offsets computed in the tests hold for either
// image only while the row widths agree.
constexpr PixelSize Screen{160, 140};
// The picture's source size and the size it is stretched to.
constexpr PixelRect Source{0, 0, 37, 23};
// The stretch is about 2.70 times across (100 / 37) and 3.91 times down (90 / 23), so screen
// pixels do not line up with whole source pixels and the filtering matters.
constexpr float Width = 100.0f;
constexpr float Height = 90.0f;

// A picture whose every pixel differs, half transparent on its right, so a
// stretch that samples the wrong part or blends wrongly shows.
Image Picture()
{
    // The pixel vector starts empty and is filled row by row, so rows are packed at 37 * 4 = 148
    // bytes, the pitch SdlShows passes to SDL.
    Image image{Source.Width, Source.Height, {}};
    for (int y = 0; y < image.Height; ++y)
    {
        for (int x = 0; x < image.Width; ++x)
        {
            // Red reaches 36 * 7 = 252 and green 22 * 11 = 242, so neither wraps and together they
            // identify the pixel. Blue does wrap: 36 * 22 = 792 is stored as 24. Columns 0 to 17
            // are opaque, columns 18 to 36 have alpha 128.
            image.Rgba.push_back(std::uint8_t(x * 7));
            image.Rgba.push_back(std::uint8_t(y * 11));
            image.Rgba.push_back(std::uint8_t(x * y));
            image.Rgba.push_back(std::uint8_t(x < image.Width / 2 ? 255 : 128));
        }
    }
    return image;
}

// Rounds to the nearest byte, so 0.5 gives 127.5 + 0.5 = 128. There is no clamping: the value must
// lie between 0 and 1.
std::uint8_t Byte(float value)
{
    return std::uint8_t(value * 255.0f + 0.5f);
}

struct StretchCase
{
    // Becomes the suffix of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* Name;
    // Where the stretched picture's top left lies on the screen.
    float X;
    float Y;
    Color Tint;
    // No value means the whole screen. A clip limits both the drawing and the pixels that are
    // compared.
    std::optional<PixelRect> Clip;
    // In degrees about the picture's centre. It comes last with a default so that unturned cases
    // can leave it out.
    float Rotation = 0.0f;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const StretchCase& stretch, std::ostream* out)
{
    *out << stretch.Name;
}

// What SDL's own software renderer shows for the case.
Image SdlShows(const StretchCase& stretch)
{
    // The renderer draws straight into this surface, so the surface has to outlive it. RGBA32
    // means the bytes R, G, B, A in memory on either endianness, which is the order Picture
    // writes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, Screen.Width, Screen.Height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Image picture = Picture();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, Source.Width, Source.Height);
    SDL_UpdateTexture(texture, nullptr, picture.Rgba.data(), Source.Width * 4);
    // Without blending, the half transparent columns would replace the grey behind them instead of
    // mixing with it.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(texture, Byte(stretch.Tint.R), Byte(stretch.Tint.G),
                           Byte(stretch.Tint.B));
    SDL_SetTextureAlphaMod(texture, Byte(stretch.Tint.A));
    // The same mid grey that the test clears the backend to; blended pixels could not match over
    // different backgrounds.
    SDL_SetRenderDrawColor(renderer, Byte(0.5f), Byte(0.5f), Byte(0.5f), 255);
    SDL_RenderClear(renderer);
    if (stretch.Clip)
    {
        const SDL_Rect clip{stretch.Clip->X, stretch.Clip->Y, stretch.Clip->Width,
                            stretch.Clip->Height};
        SDL_RenderSetClipRect(renderer, &clip);
    }
    const SDL_Rect source{Source.X, Source.Y, Source.Width, Source.Height};
    const SDL_FRect dest{stretch.X, stretch.Y, Width, Height};
    // The null centre turns the picture about the middle of its destination, which is the point
    // the test hands the backend as the centre.
    SDL_RenderCopyExF(renderer, texture, &source, &dest, double(stretch.Rotation), nullptr,
                      SDL_FLIP_NONE);
    SDL_RenderPresent(renderer);
    Image shown{Screen.Width, Screen.Height,
                std::vector<std::uint8_t>(std::size_t(Screen.Width * Screen.Height * 4))};
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.Rgba.data(),
                         Screen.Width * 4);
    // The texture belongs to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return shown;
}

class StretchedDraw : public testing::TestWithParam<StretchCase>
{
};

// A stretched picture, within the screen or past its edge, whole or under a
// clip (a region's redraw), shows exactly what SDL's own renderer shows,
// frame after frame and with its own tint each time.
TEST_P(StretchedDraw, ShowsWhatSdlShows)
{
    const StretchCase& stretch = GetParam();
    const Image expected = SdlShows(stretch);
    auto backend = SdlRenderBackend::Offscreen(Screen);
    const TextureId texture = backend->CreateTexture(Picture());
    // Pixels outside the clip are not compared; without a clip the whole screen is.
    const PixelRect compared = stretch.Clip.value_or(PixelRect{0, 0, Screen.Width, Screen.Height});
    // The same texture and backend serve all three frames, so anything carried over from an
    // earlier draw would show up as a difference in a later one.
    for (int frame = 1; frame <= 3; ++frame)
    {
        backend->Clear(Color{0.5f, 0.5f, 0.5f, 1.0f});
        backend->SetClip(stretch.Clip);
        // The command takes the picture's centre where the case gives its top left: X = -30
        // becomes -30 + 50 = 20.
        backend->Draw(DrawCommand{texture,
                                  Source,
                                  {stretch.X + Width * 0.5f, stretch.Y + Height * 0.5f},
                                  {Width, Height},
                                  stretch.Rotation,
                                  stretch.Tint,
                                  false});
        const Image shown = backend->ReadPixels();
        backend->Present();
        // Counts differing colour bytes, not pixels, so that a bad frame gives one failure with a
        // total instead of thousands of messages. Alpha is left out.
        int differing = 0;
        for (int y = compared.Y; y < compared.Y + compared.Height; ++y)
        {
            for (int x = compared.X; x < compared.X + compared.Width; ++x)
            {
                const auto at = std::size_t((y * Screen.Width + x) * 4);
                for (int channel = 0; channel < 3; ++channel)
                    differing += shown.Rgba[at + channel] != expected.Rgba[at + channel];
            }
        }
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
}

// Unclipped cases cross the screen's edges or stay within them: X = 70 ends at 170 on a screen 160
// wide. The clip at 47,41 lies inside the picture and cuts it, while the one at 20,10 spans 20 to
// 140 by 10 to 120 and encloses the picture's 30 to 130 by 20 to 110.
INSTANTIATE_TEST_SUITE_P(
    Cases, StretchedDraw,
    testing::Values(StretchCase{"PastTheTopLeft", -30.0f, -25.0f, Color::White(), std::nullopt},
                    StretchCase{"PastTheBottomRight", 70.0f, 60.0f, Color::White(), std::nullopt},
                    StretchCase{"PastTheTopRightTinted", 80.0f, -20.0f,
                                Color{1.0f, 0.6f, 0.3f, 0.7f}, std::nullopt},
                    StretchCase{"WithinTheScreenTinted", 30.0f, 20.0f,
                                Color{0.2f, 1.0f, 1.0f, 0.9f}, std::nullopt},
                    StretchCase{"WithinTheScreenCutByAClip", 30.0f, 20.0f, Color::White(),
                                PixelRect{47, 41, 30, 25}},
                    StretchCase{"WithinTheScreenInsideAClip", 30.0f, 20.0f,
                                Color{1.0f, 1.0f, 1.0f, 0.8f}, PixelRect{20, 10, 120, 110}},
                    StretchCase{"PastTheEdgeUnderAClip", -10.0f, -10.0f,
                                Color{1.0f, 1.0f, 1.0f, 0.5f}, PixelRect{0, 30, 50, 20}},
                    StretchCase{"TurnedWithinTheScreen", 30.0f, 20.0f, Color::White(), std::nullopt,
                                45.0f},
                    StretchCase{"TurnedPastTheEdgeTinted", 80.0f, -20.0f,
                                Color{0.5f, 1.0f, 0.8f, 0.6f}, std::nullopt, 135.0f}),
    [](const testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.Name); });

// A shade of a few pixels blown up over the screen and redrawn under a small
// region still darkens that region (SDL alone rounds such a clipped stretch
// away and draws nothing there).
TEST(StretchedDrawShade, ABlownUpShadeDrawsUnderASmallClip)
{
    auto backend = SdlRenderBackend::Offscreen(Screen);
    const TextureId shade = backend->CreateTexture(
        Image{2, 2, {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}});
    // Draws a fresh frame each call. The shade covers 0 to 150 by 0 to 130, so one source pixel
    // spans 75 by 65 screen pixels and the 20 by 6 clip below covers only a fraction of one.
    const auto shown = [&](const std::optional<PixelRect>& clip)
    {
        backend->Clear(Color::White());
        backend->SetClip(clip);
        backend->Draw(DrawCommand{shade,
                                  {0, 0, 2, 2},
                                  {75.0f, 65.0f},
                                  {150.0f, 130.0f},
                                  0.0f,
                                  Color{1.0f, 1.0f, 1.0f, 0.6f},
                                  false});
        return backend->ReadPixels();
    };
    const Image whole = shown(std::nullopt);
    const Image cut = shown(PixelRect{60, 100, 20, 6});
    // The first and last pixel inside the clip, which spans 60 to 79 by 100 to 105, and one
    // between them.
    for (const auto& [x, y] : {std::pair{60, 100}, std::pair{70, 103}, std::pair{79, 105}})
    {
        const auto at = std::size_t((y * Screen.Width + x) * 4);
        // Black at 0.6 over white leaves about 255 * 0.4 = 102. This check comes first because two
        // frames left white would also be equal.
        EXPECT_LT(int(whole.Rgba[at]), 200) << x << "," << y;
        EXPECT_EQ(int(cut.Rgba[at]), int(whole.Rgba[at])) << x << "," << y;
    }
}

} // namespace
} // namespace Quillaby::Platform::Render
