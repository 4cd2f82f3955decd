/*
 * Checks what UI graphics send to the renderer: draw order, tint, source and drawn rectangles,
 * clips and text rasterisation. A test creates elements on a canvas, calls Frame and reads the
 * backend's last frame, then often changes a property and draws again on the same objects.
 * Expected counts and pixels therefore build on earlier steps of the same test. Text goes through
 * a counting rasteriser, which shows when a label asks for a new picture and what it asked for.
 */
#include "GuiFixture.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiFactory.h"
#include "platform/gui/UiTweens.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweener.h"

namespace Quillaby::Platform::Gui
{
namespace
{

using Render::Color;

// 1080 x 1920: one canvas unit is one pixel.
class DrawingTest : public GuiFixture
{
protected:
    DrawingTest() : GuiFixture({1080, 1920}), canvas(UiFactory::CreateCanvas(scene, "Canvas")) {}

    // Fails the running test unless the last frame held exactly one draw, so callers also verify
    // that nothing extra was painted. Call it after Frame, as it reads what that frame left in the
    // backend.
    const Render::DrawCommand& OnlyDraw() const
    {
        EXPECT_EQ(backend.LastFrame().size(), 1u);
        return backend.LastFrame().front().Command;
    }

    Canvas& canvas;
};

TEST_F(DrawingTest, HigherCanvasesDrawLaterAndCoverTheWorldLayers)
{
    // The canvases are created in the order 0, 3, -1, and the images in yet another order, so
    // neither creation order can produce the expected result by accident.
    Canvas& top = UiFactory::CreateCanvas(scene, "Top", 3);
    Canvas& bottom = UiFactory::CreateCanvas(scene, "Bottom", -1);
    UiFactory::CreateImage(scene, "T", &top.GetGameObject(), RectLayout::Stretch(), nullptr,
                           Color{1, 0, 0, 1});
    UiFactory::CreateImage(scene, "M", &canvas.GetGameObject(), RectLayout::Stretch(), nullptr,
                           Color{0, 1, 0, 1});
    UiFactory::CreateImage(scene, "B", &bottom.GetGameObject(), RectLayout::Stretch(), nullptr,
                           Color{0, 0, 1, 1});
    Frame();
    const auto& draws = backend.LastFrame();
    ASSERT_EQ(draws.size(), 3u);
    // Draws are listed back to front: blue from canvas -1, green from the fixture's canvas at 0,
    // red from canvas 3.
    EXPECT_EQ(draws[0].Command.Tint, (Color{0, 0, 1, 1}));
    EXPECT_EQ(draws[1].Command.Tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(draws[2].Command.Tint, (Color{1, 0, 0, 1}));
    // The canvas order is added to the Gui layer, so a negative order lands just below it.
    EXPECT_EQ(renderer.Frame().Items().front().Layer, Render::SortingLayers::Gui - 1);
    EXPECT_EQ(renderer.Frame().Items().back().Layer, Render::SortingLayers::Gui + 3);
}

TEST_F(DrawingTest, FillAmountCutsTheSpriteFromTheLeft)
{
    // The picture starts at (10, 20) inside its texture, so a source rectangle that forgot this
    // offset would be noticed.
    Render::Sprite bar{"Bar", {4, 1}, {400, 100}, {7}, {10, 20, 400, 100}};
    Image& image = UiFactory::CreateImage(scene, "Bar", &canvas.GetGameObject(),
                                          RectLayout::Pinned({0, 0}, {800, 100}, {400, 50}), &bar);
    struct FillCase
    {
        float Fill;
        int SourceWidth;
        float DrawnWidth;
    };
    // A quarter fill takes 400 * 0.25 = 100 source pixels and draws 800 * 0.25 = 200 wide, so the
    // picture is cut and not squeezed. A fill of 1.7 gives the same result as 1.
    for (FillCase c : {FillCase{1, 400, 800}, FillCase{0.25f, 100, 200}, FillCase{1.7f, 400, 800}})
    {
        image.FillAmount = c.Fill;
        Frame();
        const Render::DrawCommand& draw = OnlyDraw();
        EXPECT_EQ(draw.Source, (Render::PixelRect{10, 20, c.SourceWidth, 100})) << c.Fill;
        EXPECT_FLOAT_EQ(draw.Size.X, c.DrawnWidth);
        // Cutting the width also has to move the centre: at a quarter fill the centre is x = 100,
        // which keeps the left edge at 0.
        EXPECT_FLOAT_EQ(draw.Centre.X - draw.Size.X / 2, 0) << "the left edge stays";
    }
    image.FillAmount = 0;
    Frame();
    // An empty fill sends no draw at all, not one of zero width.
    EXPECT_TRUE(backend.LastFrame().empty());

    image.FillAmount = 1;
    // The rectangle was 800 wide; the native size brings it to the sprite's 400 pixels.
    image.SetNativeSize();
    Frame();
    EXPECT_FLOAT_EQ(OnlyDraw().Size.X, 400);
}

TEST_F(DrawingTest, ACoveringImageKeepsItsProportionsAndIsCutEvenly)
{
    Render::Sprite backdrop{"Backdrop", {4, 1}, {400, 100}, {7}, {10, 20, 400, 100}};
    Image& image =
        UiFactory::CreateImage(scene, "Backdrop", &canvas.GetGameObject(),
                               RectLayout::Pinned({0, 0}, {400, 100}, {200, 50}), &backdrop);
    image.Cover = true;
    struct CoverCase
    {
        Vector2 Size;
        Render::PixelRect Source;
    };
    // The source is trimmed equally on both sides to the shape of the target. For 800 x 100 a
    // 400-wide source needs a height of 50, so 25 goes from top and bottom: 20 + 25 = 45. For 1080
    // x 1920 the width is 100 * 1080 / 1920 = 56.25, starting at 10 + 171.875, which rounds to 182
    // and 56.
    for (CoverCase c :
         {CoverCase{{400, 100}, {10, 20, 400, 100}}, CoverCase{{800, 100}, {10, 45, 400, 50}},
          CoverCase{{200, 100}, {110, 20, 200, 100}}, CoverCase{{1080, 1920}, {182, 20, 56, 100}}})
    {
        image.GetComponent<RectTransform>()->Layout.SizeDelta = c.Size;
        Frame();
        const Render::DrawCommand& draw = OnlyDraw();
        EXPECT_EQ(draw.Source, c.Source) << c.Size.X << " x " << c.Size.Y;
        EXPECT_FLOAT_EQ(draw.Size.X, c.Size.X) << "the whole rectangle is covered";
        EXPECT_FLOAT_EQ(draw.Size.Y, c.Size.Y);
    }
}

TEST_F(DrawingTest, OpacityMultipliesDownTheTree)
{
    auto& group = canvas.GetGameObject().AddComponent<CanvasGroup>();
    Image& image = UiFactory::CreateImage(scene, "Dim", &canvas.GetGameObject(),
                                          RectLayout::Stretch(), nullptr, Color{0, 0, 0, 0.8f});
    image.SetOpacity(0.5f);
    group.SetOpacity(0.5f);
    Frame();
    // The tint's own alpha, the image's opacity and the group's opacity multiply: 0.8 * 0.5 * 0.5
    // = 0.2.
    EXPECT_FLOAT_EQ(OnlyDraw().Tint.A, 0.2f);
    image.SetEnabled(false);
    Frame();
    EXPECT_TRUE(backend.LastFrame().empty());
}

TEST_F(DrawingTest, FadeTweensDriveOpacity)
{
    // The fixture has no tweener, so the test drives its own clock and tweener. In each pass of
    // the loop both advance before Frame, so that the draw shows the value of that step.
    Time time;
    Tweener tweener(time);
    Image& panel = UiFactory::CreateImage(scene, "Panel", &canvas.GetGameObject(),
                                          RectLayout::Stretch(), nullptr, Color::Black());
    panel.SetOpacity(0);
    UiTweens::Fade(tweener, panel, 0.86f, 0.2f);
    std::vector<float> drawn;
    for (int i = 0; i < 20; ++i)
    {
        time.BeginFrame(Time::FixedStep);
        tweener.Update(Time::FixedStep);
        Frame();
        drawn.push_back(OnlyDraw().Tint.A);
    }
    // Sorted samples mean the fade never steps back, and the sixth sample must lie strictly
    // between the ends, which rules out a jump straight to the target.
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
    EXPECT_GT(drawn[5], 0);
    EXPECT_LT(drawn[5], 0.86f);
    EXPECT_FLOAT_EQ(drawn.back(), 0.86f);
}

TEST_F(DrawingTest, MaskClipsChildrenToItsRectangle)
{
    // Anchored to the top-left corner with its centre at (250, -150), the viewport covers pixels 0
    // to 500 across and 0 to 300 down.
    Image& viewport =
        UiFactory::CreateImage(scene, "Viewport", &canvas.GetGameObject(),
                               RectLayout::Pinned({0, 1}, {500, 300}, {250, -150}), nullptr);
    viewport.GetGameObject().AddComponent<RectMask>();
    UiFactory::CreateImage(scene, "Child", &viewport.GetGameObject(), RectLayout::Stretch());
    Frame();
    const auto& draws = backend.LastFrame();
    ASSERT_EQ(draws.size(), 2u);
    // The mask applies to the children and leaves the graphic on its own object unclipped.
    EXPECT_FALSE(draws[0].Clip.has_value());
    EXPECT_EQ(draws[1].Clip, (Render::PixelRect{0, 0, 500, 300}));
}

TEST_F(DrawingTest, LabelRasterisesOnlyWhenItsPictureChanges)
{
    Label& label = UiFactory::CreateLabel(scene, "Score", &canvas.GetGameObject(),
                                          RectLayout::Pinned({0.5f, 0.5f}, {600, 100}), "123", 40);
    label.Alignment = TextAlignment::Right;
    Frame();
    // The second, unchanged frame must reuse the picture, so the count below stays at 1.
    Frame();
    EXPECT_EQ(label.RenderCount(), 1);
    EXPECT_EQ(text.Last.PixelSize, 40);
    const Render::DrawCommand& draw = OnlyDraw();
    // The label's 600-unit rectangle is centred at 540, so its right edge is at 840.
    EXPECT_FLOAT_EQ(draw.Centre.X + draw.Size.X / 2, 540 + 300) << "right-aligned";

    label.Tint = Color{1, 0, 0, 1};
    label.SetOpacity(0.3f);
    label.SetText("123");
    Frame();
    EXPECT_EQ(label.RenderCount(), 1) << "colour, opacity and the same text cost nothing";

    label.SetText("1234");
    Frame();
    EXPECT_EQ(label.RenderCount(), 2);
    label.FontSize = 60;
    Frame();
    EXPECT_EQ(label.RenderCount(), 3);
    // Half the output size halves the canvas scale, so the font size of 60 is rasterised at 30
    // pixels.
    backend.SetOutput({540, 960}, 1);
    Frame();
    EXPECT_EQ(label.RenderCount(), 4) << "a new canvas scale needs new pixels";
    EXPECT_EQ(text.Last.PixelSize, 30);
    EXPECT_EQ(backend.LiveTextureCount(), 2)
        << "the old text texture is freed (plus the white one)";
}

// The text is asked for ahead only while the atlas makes art, so a thread can
// draw it meanwhile; a frame without art draws its text when painting.
TEST_F(DrawingTest, LabelsAskForTheirTextAheadWhileTheAtlasMakesArt)
{
    Label& label = UiFactory::CreateLabel(scene, "Score", &canvas.GetGameObject(),
                                          RectLayout::Pinned({0.5f, 0.5f}, {600, 100}), "123", 40);
    // A new atlas image gives the next frame art to make, which is the condition for asking ahead.
    renderer.Atlas().AddImage("dot", Render::Image::Filled(4, 4, Color::White()));
    Frame();
    ASSERT_EQ(text.Ahead.size(), 1u);
    EXPECT_EQ(text.Ahead.front().Text, "123");
    // The two requests must be equal in full, since a difference would mean that the text prepared
    // ahead is not the text painted.
    EXPECT_EQ(text.Ahead.front(), text.Last) << "what is asked for ahead is what it paints";

    label.SetText("1234");
    Frame();
    // Ahead is never cleared, so a size still at 1 means that this frame added no request.
    EXPECT_EQ(text.Ahead.size(), 1u) << "no art to make";
    EXPECT_EQ(text.Last.Text, "1234");

    renderer.Atlas().AddImage("spot", Render::Image::Filled(4, 4, Color::White()));
    Frame();
    EXPECT_EQ(text.Ahead.size(), 1u) << "art, but no text to draw";
}

} // namespace
} // namespace Quillaby::Platform::Gui
