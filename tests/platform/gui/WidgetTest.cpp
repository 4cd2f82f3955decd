/*
 * Feeds pointer and wheel events frame by frame into a slider and a scroll view built on a real
 * canvas, then reads back values, offsets and clicks. Events are given in pixels while layout is
 * in canvas units, so expected numbers are pixels times 1.5. Scroll offsets grow downwards from 0
 * at the top, whereas the normalized position runs from 1 at the top to 0 at the bottom. A drag
 * leaves the pointer down, so a test has to release it before the view can coast or spring back.
 */
#include "GuiFixture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollView.h"
#include "platform/gui/Slider.h"
#include "platform/gui/UiFactory.h"

#include <cmath>

namespace Quillaby::Platform::Gui
{
namespace
{

using Input::InputEvent;
using Render::Color;

// 720 x 1280: one pixel is 1.5 canvas units; the canvas is 1080 x 1920 units.
class WidgetTest : public GuiFixture
{
protected:
    WidgetTest() : canvas(UiFactory::CreateCanvas(scene, "Canvas")) {}

    // Drags from (x, fromY) to (x, toY) in `frames` equal steps, without releasing.
    void DragPixels(float x, float fromY, float toY, int frames)
    {
        Frame({InputEvent::PointerDown(x, fromY)});
        // With 0 frames the loop is skipped and nothing is divided, which makes the call a plain
        // press.
        for (int i = 1; i <= frames; ++i)
            Frame({InputEvent::PointerMove(x, fromY + (toY - fromY) * float(i) / float(frames))});
    }

    void Release(float x, float y) { Frame({InputEvent::PointerUp(x, y)}); }

    // The frame limit keeps a view that does not come to rest from hanging the test; the checks
    // after it then fail instead.
    void Settle(ScrollView& view, int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames && view.Motion.IsMoving(); ++i)
            Frame();
    }

    Canvas& canvas;
};

TEST_F(WidgetTest, SliderFollowsPressAndDrag)
{
    // 600 units wide at the canvas centre: pixels 160..560.
    Slider& slider = UiFactory::CreateSlider(scene, "Slider", &canvas.GetGameObject(),
                                             RectLayout::Pinned({0.5f, 0.5f}, {600, 60}),
                                             Color::Black(), Color::White(), Color::White());
    std::vector<float> changes;
    slider.OnValueChanged.AddListener([&](float v) { changes.push_back(v); });
    DragPixels(260, 640, 640, 0);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    // The slider is 60 units high, pixels 620..660, so y 700 lies below it: a drag that began on
    // the slider goes on outside it. Along x, (460 - 160) / 400 = 0.75.
    Frame({InputEvent::PointerMove(460, 700)});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    // Pixel 900 is past the right end at 560, so the value is held at 1. The release at the same
    // spot adds no further change.
    Frame({InputEvent::PointerMove(900, 700)});
    Release(900, 700);
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1}));
    EXPECT_FLOAT_EQ(slider.Fill->Rect().Size.X, 600) << "the fill spans the value";

    slider.WholeNumbers = true;
    // (300 - 160) / 400 = 0.35, which rounds to 0.
    DragPixels(300, 640, 640, 0);
    Release(300, 640);
    EXPECT_EQ(slider.Value(), 0) << "a switch snaps to the nearer end";
    slider.SetValueWithoutNotify(1);
    // Three changes from the drag and one from the snap to 0; the silent set adds none.
    EXPECT_EQ(changes.size(), 4u);
}

class ScrollViewTest : public WidgetTest
{
protected:
    ScrollViewTest()
        : view(UiFactory::CreateScrollView(scene, "Map", &canvas.GetGameObject(),
                                           RectLayout::Stretch(), 5000))
    {
        // The button's centre is 600 units below the content's top, which is pixel 400 while the
        // view is unscrolled.
        Button& button =
            UiFactory::CreateButton(scene, "Level", &view.Content->GetGameObject(),
                                    RectLayout::Pinned({0.5f, 1}, {400, 400}, {0, -600}));
        button.OnClick.AddListener([this] { ++clicks; });
        Frame();
    }

    ScrollView& view;
    int clicks = 0;
};

TEST_F(ScrollViewTest, DragOverAButtonScrollsWithInertiaAndDoesNotClick)
{
    // The button covers pixels y 266..533; drag it 200 px up.
    DragPixels(360, 400, 200, 10);
    float released = view.Content->Layout.AnchoredPosition.Y;
    EXPECT_NEAR(released, 300, 1) << "the content follows the pointer (200 px = 300 units)";
    EXPECT_TRUE(ui.IsAnimating()) << "a drag keeps the loop stepping";
    Release(360, 200);
    Frame();
    Frame();
    EXPECT_GT(view.Content->Layout.AnchoredPosition.Y, released) << "it coasts after release";
    EXPECT_TRUE(ui.IsAnimating());
    Settle(view);
    // Settle returns as soon as the motion rests, so one more frame runs before the loop's idle
    // state is read.
    Frame();
    EXPECT_FALSE(view.Motion.IsMoving());
    EXPECT_FALSE(ui.IsAnimating()) << "a settled view lets the loop sleep";
    float rest = view.Content->Layout.AnchoredPosition.Y;
    EXPECT_GT(rest, released);
    // Resting short of the largest offset, 5000 - 1920 = 3080, shows that the coasting died down
    // and was not cut off by the bottom edge.
    EXPECT_LT(rest, view.Motion.MaxOffset());
    EXPECT_EQ(clicks, 0);

    // Back to the top, which brings the button under pixel 400 again.
    view.SetNormalizedPosition(1);
    Frame({InputEvent::PointerDown(360, 400), InputEvent::PointerUp(360, 400)});
    EXPECT_EQ(clicks, 1) << "a plain tap on the button still clicks";
}

TEST_F(ScrollViewTest, PullPastTheTopStretchesAndSpringsBack)
{
    // The view starts at its top, so pulling down 400 px asks for an offset of -600.
    DragPixels(360, 300, 700, 10);
    float pulled = view.Content->Layout.AnchoredPosition.Y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -600) << "the rubber band gives less than the 600 units pulled";
    Release(360, 700);
    Settle(view);
    EXPECT_EQ(view.Content->Layout.AnchoredPosition.Y, 0);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, ClampedFlickStopsAtTheBottom)
{
    view.Motion.Elastic = false;
    // Starts near the bottom at 0.95 × 3080 = 2926, only 154 units from the end, while each flick
    // covers 1100 px or 1650 units.
    view.SetNormalizedPosition(0.05f);
    for (int flick = 0; flick < 3; ++flick)
    {
        DragPixels(360, 1200, 100, 4);
        EXPECT_LE(view.Content->Layout.AnchoredPosition.Y, view.Motion.MaxOffset());
        Release(360, 100);
    }
    Settle(view);
    EXPECT_FLOAT_EQ(view.Content->Layout.AnchoredPosition.Y, 5000 - 1920);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, WheelOffsetsFromOutsideAndTheSwitch)
{
    view.Motion.WheelStep = 100;
    // The wheel event is given no position, so the pointer is first moved over the view. Turning
    // by -3 with a step of 100 scrolls down 300.
    Frame({InputEvent::PointerMove(360, 640), InputEvent::Wheel(-3)});
    EXPECT_FLOAT_EQ(view.Content->Layout.AnchoredPosition.Y, 300);
    // This would lead to 300 - 500 = -200; unlike a drag, the wheel does not stretch the view past
    // its end.
    Frame({InputEvent::Wheel(5)});
    EXPECT_FLOAT_EQ(view.Content->Layout.AnchoredPosition.Y, 0) << "the wheel stops at the ends";

    // 1540 is half of the 3080 units that can be scrolled.
    view.Content->Layout.AnchoredPosition.Y = 1540;
    Frame();
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0.5f) << "an offset set by game code is kept";

    // The drag below would add 900 units if vertical scrolling were still on.
    view.Vertical = false;
    DragPixels(360, 900, 300, 5);
    Release(360, 300);
    EXPECT_FLOAT_EQ(view.Content->Layout.AnchoredPosition.Y, 1540);
}

} // namespace
} // namespace Quillaby::Platform::Gui
