/*
 * Checks where canvas elements end up, both as drawn pixels and as canvas-unit rectangles. The
 * parameterised tests draw a badge and a bar on several screen sizes and read the draw commands
 * back from the null backend. The tree tests build nested boxes, run a frame so that layout is
 * resolved, and then compare transforms and rectangles. Canvas units have y pointing up and draw
 * commands have y pointing down, so vertical expectations swap sides between the two.
 */
#include "GuiFixture.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiFactory.h"

namespace Quillaby::Platform::Gui
{
namespace
{

struct ScreenCase
{
    Render::PixelSize Screen;
    float Match;
};

class CanvasLayoutTest : public GuiFixture, public testing::WithParamInterface<ScreenCase>
{
protected:
    // The test parameter is already set when the fixture is constructed, so the backend can be
    // created at the size of the case.
    CanvasLayoutTest() : GuiFixture(GetParam().Screen) {}
};

// A top-right badge and a bottom bar stretched across, drawn where the
// canvas scale puts them on each screen.
TEST_P(CanvasLayoutTest, PlacesAnchoredAndStretchedElementsInPixels)
{
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas", 0, GetParam().Match);
    GameObject& root = canvas.GetGameObject();
    // Anchors and pivot all sit on the top-right corner, so {-20, -20} insets that corner by 20
    // units on both axes.
    RectLayout badge{{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -20}};
    UiFactory::CreateImage(scene, "Badge", &root, badge);
    UiFactory::CreateImage(scene, "Bar", &root, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {}});
    Frame();

    float w = float(GetParam().Screen.Width);
    float h = float(GetParam().Screen.Height);
    // At 720 x 1280 with Match 0 this is 720 / 1080 = 2/3, so the 200-unit badge is about 133.3
    // pixels wide.
    float s = CanvasScaling{{1080, 1920}, GetParam().Match}.ScaleFor({w, h});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), s);
    EXPECT_FLOAT_EQ(canvas.Size().X * s, w);

    const auto& draws = backend.LastFrame();
    ASSERT_EQ(draws.size(), 2u);
    const Render::DrawCommand& badgeDraw = draws[0].Command;
    EXPECT_NEAR(badgeDraw.Size.X, 200 * s, 1e-3);
    EXPECT_NEAR(badgeDraw.Size.Y, 100 * s, 1e-3);
    // The right edge is centre plus half the width: at scale 2/3 that is 720 - 13.3 = 706.7
    // pixels.
    EXPECT_NEAR(badgeDraw.Centre.X + badgeDraw.Size.X / 2, w - 20 * s, 1e-3);
    EXPECT_NEAR(badgeDraw.Centre.Y - badgeDraw.Size.Y / 2, 20 * s, 1e-3);
    const Render::DrawCommand& barDraw = draws[1].Command;
    EXPECT_NEAR(barDraw.Size.X, w, 1e-3);
    // With y down, the bottom edge of the bar is the largest y and must equal the screen height.
    EXPECT_NEAR(barDraw.Centre.Y + barDraw.Size.Y / 2, h, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasLayoutTest,
                         testing::Values(ScreenCase{{720, 1280}, 0}, ScreenCase{{720, 1280}, 1},
                                         ScreenCase{{1080, 1920}, 0}, ScreenCase{{1080, 1920}, 1},
                                         ScreenCase{{1280, 720}, 0}, ScreenCase{{1280, 720}, 1}));

class UiTreeTest : public GuiFixture
{
protected:
    UiTreeTest() : canvas(UiFactory::CreateCanvas(scene, "Canvas")) {}

    // Pins the box to the parent's bottom-left corner. Tests that care about its position replace
    // Layout before calling Frame, since layout is resolved there.
    RectTransform& AddBox(GameObject& parent, Vector2 size, const char* name = "Box")
    {
        auto& image = UiFactory::CreateImage(scene, name, &parent, RectLayout::Pinned({}, size));
        return *image.GetComponent<RectTransform>();
    }

    Canvas& canvas;
};

TEST_F(UiTreeTest, LocalPositionFollowsLayoutAndMovesComeBack)
{
    RectTransform& panel = AddBox(canvas.GetGameObject(), {400, 400});
    panel.Layout = RectLayout::Pinned({0.5f, 0.5f}, {400, 400});
    RectTransform& child = AddBox(panel.GetGameObject(), {100, 100});
    child.Layout = RectLayout::Pinned({1, 1}, {100, 100}, {-50, -50});
    Frame();
    EXPECT_EQ(panel.GetTransform().LocalPosition.XY(), (Vector2{0, 0}));
    // The child's centre is 50 units in from the panel's top-right corner, which is 200 from the
    // panel's centre: 200 - 50 = 150. Added to the canvas centre (540, 960) this gives (690,
    // 1110).
    EXPECT_EQ(child.GetTransform().LocalPosition.XY(), (Vector2{150, 150}));
    EXPECT_EQ(child.GetTransform().Position().XY(), (Vector2{690, 1110}));

    // A tween or game code moving the transform moves the layout with it.
    child.GetTransform().LocalPosition = {100, 150, 0};
    Frame();
    // The anchor is still 200 right of the panel's centre, so a local x of 100 becomes an offset
    // of 100 - 200 = -100. The rectangle then starts at 540 + 100 - 50 = 590.
    EXPECT_EQ(child.Layout.AnchoredPosition, (Vector2{-100, -50}));
    EXPECT_EQ(child.Rect().Min, (Vector2{590, 1060}));
}

TEST_F(UiTreeTest, TransformScaleShrinksTheSubtreeAboutThePivot)
{
    RectTransform& button = AddBox(canvas.GetGameObject(), {300, 300});
    button.Layout = RectLayout::Pinned({0.5f, 0.5f}, {300, 300});
    RectTransform& icon = AddBox(button.GetGameObject(), {150, 150});
    icon.Layout = RectLayout::Pinned({1, 1}, {150, 150}, {-75, -75});
    button.GetTransform().LocalScale = {0.5f, 0.5f};
    Frame();
    UiRect outer = button.DrawnRect();
    UiRect inner = icon.DrawnRect();
    // Halving 300 about the centre (540, 960) leaves 150, starting at 540 - 75 = 465. The icon's
    // offset of 75 shrinks to 37.5 along with its size, so it starts at 540 + 37.5 - 37.5 = 540.
    EXPECT_EQ(outer, (UiRect{{465, 885}, {150, 150}}));
    EXPECT_EQ(inner, (UiRect{{540, 960}, {75, 75}}));
}

TEST_F(UiTreeTest, LayoutGroupsStackChildren)
{
    RectTransform& column = AddBox(canvas.GetGameObject(), {500, 0});
    auto& group = column.GetGameObject().AddComponent<LayoutGroup>();
    group.Spacing = 10;
    group.PaddingTop = 20;
    group.PaddingBottom = 30;
    group.PaddingLeft = 40;
    group.ChildAlignment = {0, 1};
    group.FitContent = true;
    RectTransform& first = AddBox(column.GetGameObject(), {100, 50});
    // Its height of 999 would show at once in the column's size if inactive children were counted.
    RectTransform& hidden = AddBox(column.GetGameObject(), {100, 999});
    hidden.GetGameObject().SetActive(false);
    RectTransform& second = AddBox(column.GetGameObject(), {200, 60});
    Frame();
    UiRect area = column.Rect();
    EXPECT_FLOAT_EQ(area.Size.Y, 20 + 50 + 10 + 60 + 30);
    // Rows stack down from the top edge: 20 padding + 50 height puts the first bottom at 70, and
    // 10 spacing + 60 height puts the second at 140.
    EXPECT_EQ(first.Rect().Min, (Vector2{area.Min.X + 40, area.Max().Y - 70}));
    EXPECT_EQ(second.Rect().Min, (Vector2{area.Min.X + 40, area.Max().Y - 140}));

    group.Axis = LayoutAxis::Horizontal;
    group.FitContent = false;
    group.ChildAlignment = {1, 0.5f};
    group.StretchCrossAxis = true;
    // With FitContent off the column no longer derives its height from its children, so the size
    // is given here.
    column.Layout.SizeDelta = {500, 200};
    Frame();
    area = column.Rect();
    // Right-aligned row: 100 + 10 + 200 ends at the right edge; both as tall as the padded area.
    EXPECT_FLOAT_EQ(second.Rect().Max().X, area.Max().X);
    EXPECT_FLOAT_EQ(first.Rect().Min.X, area.Max().X - 310);
    // The cross axis is stretched to the column height less the vertical padding: 200 - 20 - 30 =
    // 150, starting 30 above the bottom edge.
    EXPECT_FLOAT_EQ(first.Rect().Size.Y, 200 - 50);
    EXPECT_FLOAT_EQ(first.Rect().Min.Y, area.Min.Y + 30);
}

} // namespace
} // namespace Quillaby::Platform::Gui
