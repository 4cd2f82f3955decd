/*
 * Turns short strings into images and checks the glyph size and colour, the room an effect adds,
 * wrapping, and images prepared in advance. The tests build requests through one fixture helper
 * and judge the result by its size and by counts of opaque white and black pixels. The last test
 * compares two rasterizers byte for byte, one of them told beforehand what it will be asked.
 */
#include "platform/gui/TtfTextRasterizer.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Gui
{
namespace
{

class TtfTextRasterizerTest : public testing::Test
{
protected:
    static TextRequest Request(std::string text, TextEffect effect = TextEffect::None)
    {
        TextRequest request;
        request.Text = std::move(text);
        request.PixelSize = 40;
        request.Bold = true;
        request.Effect = effect;
        request.EffectPixels = 3;
        return request;
    }

    // Looks at alpha and red alone, with narrow limits. Smoothed edge pixels that are grey or
    // partly transparent count as neither white nor black, so the thresholds below are loose lower
    // bounds.
    static int CountPixels(const Render::Image& image, bool white)
    {
        int count = 0;
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x)
            {
                const std::uint8_t* p = image.PixelAt(x, y);
                bool opaque = p[3] > 250;
                if (opaque && (white ? p[0] > 250 : p[0] < 5))
                    ++count;
            }
        return count;
    }

    TtfTextRasterizer text;
};

TEST_F(TtfTextRasterizerTest, FindsDejaVuAndDrawsWhiteGlyphs)
{
    ASSERT_TRUE(text.HasFont());
    Render::Image shortText = text.Rasterize(Request("Level"));
    Render::Image longText = text.Rasterize(Request("Level 12 of 30"));
    EXPECT_GT(shortText.Height, 30);
    EXPECT_LT(shortText.Height, 70);
    // 14 characters against 5 is a ratio of 2.8, so twice the width leaves room for narrow glyphs.
    EXPECT_GT(longText.Width, shortText.Width * 2);
    EXPECT_GT(CountPixels(shortText, true), 100);
    EXPECT_EQ(CountPixels(shortText, false), 0);
    EXPECT_TRUE(text.Rasterize(Request("")).IsEmpty());
}

TEST_F(TtfTextRasterizerTest, EffectsAddADarkEdge)
{
    Render::Image plain = text.Rasterize(Request("Score"));
    Render::Image outlined = text.Rasterize(Request("Score", TextEffect::Outline));
    Render::Image shadowed = text.Rasterize(Request("Score", TextEffect::Shadow));
    // An outline of 3 pixels grows both sides, 2 × 3 = 6, while a shadow falls one way and adds 3
    // once.
    EXPECT_EQ(outlined.Width, plain.Width + 6);
    EXPECT_EQ(shadowed.Height, plain.Height + 3);
    EXPECT_GT(CountPixels(outlined, false), 100);
    EXPECT_GT(CountPixels(shadowed, false), 50);
    // The edge has to go round the glyphs and not bury them, so over half of the white must
    // survive.
    EXPECT_GT(CountPixels(outlined, true), CountPixels(plain, true) / 2);
}

TEST_F(TtfTextRasterizerTest, WrapsToTheGivenWidth)
{
    TextRequest request = Request("Destroys all tiles of the selected color.");
    Render::Image oneLine = text.Rasterize(request);
    request.WrapPixels = 300;
    Render::Image wrapped = text.Rasterize(request);
    EXPECT_LE(wrapped.Width, 300);
    EXPECT_GE(wrapped.Height, oneLine.Height * 2);
}

TEST_F(TtfTextRasterizerTest, TextDrawnAheadIsTheTextDrawnWhenAsked)
{
    const TextRequest score = Request("Score", TextEffect::Outline);
    const TextRequest level = Request("Level 8");
    TtfTextRasterizer ahead;
    // Score is listed twice but asked for three times below, so the third request has no prepared
    // image left. Level is asked for first though listed second, so order must not matter.
    ahead.DrawAhead({score, level, score});

    // Two empty images would compare equal, hence the last condition.
    const auto same = [](const Render::Image& a, const Render::Image& b)
    { return a.Width == b.Width && a.Height == b.Height && a.Rgba == b.Rgba && !a.IsEmpty(); };
    EXPECT_TRUE(same(ahead.Rasterize(level), text.Rasterize(level)));
    EXPECT_TRUE(same(ahead.Rasterize(score), text.Rasterize(score)));
    EXPECT_TRUE(same(ahead.Rasterize(score), text.Rasterize(score))) << "asked for twice";
    EXPECT_TRUE(same(ahead.Rasterize(score), text.Rasterize(score))) << "once more, drawn now";
    EXPECT_TRUE(same(ahead.Rasterize(Request("Moves")), text.Rasterize(Request("Moves"))));

    ahead.DrawAhead({level});
    // Never taken: leaving must wait for the thread, not crash.
}

} // namespace
} // namespace Quillaby::Platform::Gui
