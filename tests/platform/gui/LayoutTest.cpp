/*
 * Checks the arithmetic that places UI on a screen, without a scene or a renderer. One table feeds
 * screen sizes to CanvasScaling and compares the resulting scale; another resolves RectLayout
 * values inside one fixed parent rectangle. The plain tests after them cover an empty screen, a
 * stretched layout under two parents, and the edges of UiRect.
 */
#include "platform/gui/CanvasScaling.h"
#include "platform/gui/RectLayout.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Gui
{
namespace
{

struct ScaleCase
{
    Vector2 Screen;
    float Match;
    float Expected;
    bool Expand = false;
    // Canvas units of height to keep in view; 0 asks for none. It takes effect together with
    // Expand, as the last case of the table shows.
    float KeptHeight = 0;
};

class CanvasScalingTest : public testing::TestWithParam<ScaleCase>
{
};

TEST_P(CanvasScalingTest, MapsReferenceToScreen)
{
    CanvasScaling scaling{{1080, 1920}, GetParam().Match, GetParam().Expand, GetParam().KeptHeight};
    EXPECT_NEAR(scaling.ScaleFor(GetParam().Screen), GetParam().Expected, 1e-4f);
}

// With a 1080 x 1920 reference, Match 0 follows the width and 1 the height; at 0.5, a 2160 x 1920
// screen has ratios 2 and 1, so sqrt(2 * 1) = 1.41421. For a kept height of 1360, 1280 x 720 gives
// 720 / 1360 = 0.529, while 600 x 800 would give 0.588 and is held to its width's 0.556. A kept
// height of 2400 would give 0.3, below the whole reference's 0.375, so 0.375 stands.
INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, CanvasScalingTest,
    testing::Values(ScaleCase{{720, 1280}, 0, 720.0f / 1080},
                    ScaleCase{{720, 1280}, 1, 1280.0f / 1920}, ScaleCase{{1080, 1920}, 0, 1},
                    ScaleCase{{1080, 1920}, 1, 1}, ScaleCase{{1920, 1080}, 0, 1920.0f / 1080},
                    ScaleCase{{1920, 1080}, 1, 1080.0f / 1920},
                    // log-space blend: sqrt(16/9 * 9/16) = 1
                    ScaleCase{{1920, 1080}, 0.5f, 1}, ScaleCase{{2160, 1920}, 0.5f, 1.41421f},
                    // Expand: the reference fits whole, whatever Match says
                    ScaleCase{{1280, 720}, 0, 720.0f / 1920, true},
                    ScaleCase{{600, 800}, 0, 800.0f / 1920, true},
                    ScaleCase{{720, 1600}, 1, 720.0f / 1080, true},
                    ScaleCase{{1080, 1920}, 0.5f, 1, true},
                    // Kept height: a flat window shows that much of the height, never less
                    // than the whole reference's scale and never wider than the window
                    ScaleCase{{1280, 720}, 0, 720.0f / 1360, true, 1360},
                    ScaleCase{{2560, 1440}, 0, 1440.0f / 1360, true, 1360},
                    ScaleCase{{600, 800}, 0, 600.0f / 1080, true, 1360},
                    ScaleCase{{720, 1280}, 0, 720.0f / 1080, true, 1360},
                    ScaleCase{{1280, 720}, 0, 720.0f / 1920, true, 2400},
                    ScaleCase{{1280, 720}, 0, 1280.0f / 1080, false, 1360}));

// A screen without area gives scale 1 and not 0, so code that divides by the scale still gets a
// finite result.
TEST(CanvasScalingTest, DegenerateScreenKeepsUnitScale)
{
    EXPECT_EQ(CanvasScaling{}.ScaleFor({0, 0}), 1);
}

struct LayoutCase
{
    // Becomes the test's name suffix, so it must be unique in the table and hold only characters
    // googletest accepts in names.
    const char* Name;
    RectLayout Layout;
    UiRect Expected;
};

class RectLayoutTest : public testing::TestWithParam<LayoutCase>
{
};

// Parent rectangle 1000 x 2000 at (100, 200).
constexpr UiRect Parent{{100, 200}, {1000, 2000}};

TEST_P(RectLayoutTest, ResolvesInsideParent)
{
    UiRect rect = GetParam().Layout.Resolve(Parent);
    EXPECT_FLOAT_EQ(rect.Min.X, GetParam().Expected.Min.X);
    EXPECT_FLOAT_EQ(rect.Min.Y, GetParam().Expected.Min.Y);
    EXPECT_FLOAT_EQ(rect.Size.X, GetParam().Expected.Size.X);
    EXPECT_FLOAT_EQ(rect.Size.Y, GetParam().Expected.Size.Y);
}

RectLayout Make(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size, Vector2 position)
{
    return {anchorMin, anchorMax, pivot, size, position};
}

// The pivot point sits at the anchor plus the position, and the rectangle's minimum lies pivot *
// size before it. TopLeftCornerPivot: the anchor is (100, 2200), the offset makes it (110, 2180),
// and a pivot at the top takes off the height of 100, giving (110, 2080). Between split anchors
// the size is added to the span, so the top bar is 1000 - 100 = 900 wide. Stretch takes left,
// bottom, right and top margins.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayoutTest,
    testing::Values(LayoutCase{"CentredPivot",
                               Make({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {}),
                               {{500, 1150}, {200, 100}}},
                    LayoutCase{"TopLeftCornerPivot",
                               Make({0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}),
                               {{110, 2080}, {200, 100}}},
                    LayoutCase{"BottomRightPivotOffset",
                               Make({1, 0}, {1, 0}, {1, 0}, {50, 60}, {-5, 5}),
                               {{1045, 205}, {50, 60}}},
                    LayoutCase{"FullStretch", RectLayout::Stretch(), {{100, 200}, {1000, 2000}}},
                    LayoutCase{"StretchWithMargins",
                               RectLayout::Stretch(10, 20, 30, 40),
                               {{110, 220}, {960, 1940}}},
                    LayoutCase{"HorizontalStretchTopBar",
                               Make({0, 1}, {1, 1}, {.5f, 1}, {-100, 150}, {0, -10}),
                               {{150, 2040}, {900, 150}}},
                    LayoutCase{"PinnedHelper",
                               RectLayout::Pinned({.25f, .75f}, {100, 100}, {0, 50}),
                               {{300, 1700}, {100, 100}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RectLayoutTest, StretchedSizeFollowsParent)
{
    RectLayout layout = RectLayout::Stretch(10, 10, 10, 10);
    UiRect small = layout.Resolve({{0, 0}, {200, 100}});
    UiRect large = layout.Resolve({{0, 0}, {400, 300}});
    EXPECT_EQ(small.Size, (Vector2{180, 80}));
    EXPECT_EQ(large.Size, (Vector2{380, 280}));
}

TEST(UiRectTest, IntersectionAndContainment)
{
    UiRect a{{0, 0}, {100, 100}};
    UiRect b{{50, 80}, {100, 100}};
    // The overlap runs from 50 to 100 across and from 80 to 100 up, hence 50 x 20. Rectangles that
    // don't meet give a zero size, not a negative one.
    EXPECT_EQ(a.Intersect(b), (UiRect{{50, 80}, {50, 20}}));
    EXPECT_EQ(a.Intersect({{200, 200}, {10, 10}}).Size, (Vector2{0, 0}));
    // The minimum edge is inside and the maximum edge outside, so a point on the border of two
    // adjoining rectangles belongs to one of them.
    EXPECT_TRUE(a.Contains({0, 0}));
    EXPECT_FALSE(a.Contains({100, 50}));
}

} // namespace
} // namespace Quillaby::Platform::Gui
