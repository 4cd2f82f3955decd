/*
 * Checks which element receives a pointer press and whether the game behind the UI may still use
 * it. Events are fed through Frame, which lets the UI system handle them first; BoardLooks then
 * plays the game and counts a press that the UI did not consume. Counters run on through a test,
 * so an expected value includes the earlier taps. Positions are in pixels with y pointing down.
 */
#include "GuiFixture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/UiFactory.h"

namespace Quillaby::Platform::Gui
{
namespace
{

using Input::InputEvent;

// 720 x 1280 with the 1080 x 1920 reference: 1 canvas unit = 2/3 pixel.
class PointerRoutingTest : public GuiFixture
{
protected:
    PointerRoutingTest()
    {
        canvas = &UiFactory::CreateCanvas(scene, "Canvas");
        // A button of 300 x 150 units centred at (540, 300): pixels (260..460, 1030..1130).
        button = &UiFactory::CreateButton(scene, "Button", &canvas->GetGameObject(),
                                          RectLayout::Pinned({0.5f, 0}, {300, 150}, {0, 300}));
        button->OnClick.AddListener([this] { ++clicks; });
    }

    // Taps at a pixel and lets a stand-in for the board take what the UI left.
    void Tap(float x, float y)
    {
        // Press and release go into separate frames, and the board looks after both because the
        // input and the consumed flag are asked about the current frame.
        Frame({InputEvent::PointerDown(x, y)});
        BoardLooks();
        Frame({InputEvent::PointerUp(x, y)});
        BoardLooks();
    }

    void BoardLooks()
    {
        if (input.PrimaryPressedThisFrame() && !ui.PointerConsumedThisFrame())
            ++boardPresses;
    }

    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    int boardPresses = 0;
};

TEST_F(PointerRoutingTest, ButtonOverTheBoardTakesThePress)
{
    // The button's centre is 300 units above the bottom, which is 200 pixels at scale 2/3: 1280 -
    // 200 = 1080.
    Tap(360, 1080);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(boardPresses, 0);

    Tap(360, 500);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(boardPresses, 1);
}

TEST_F(PointerRoutingTest, TapWithinOneFrameClicksOnce)
{
    // Both events arrive before the UI updates, so the press must not be lost although the pointer
    // is already up again.
    Frame({InputEvent::PointerDown(360, 1080), InputEvent::PointerUp(360, 1080)});
    BoardLooks();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(boardPresses, 0);
    EXPECT_TRUE(ui.PointerConsumedThisFrame());
}

TEST_F(PointerRoutingTest, ReleaseAwayFromTheButtonCancelsTheClick)
{
    std::vector<bool> pressStates;
    button->OnPress.AddListener([&](bool down) { pressStates.push_back(down); });
    Frame({InputEvent::PointerDown(360, 1080)});
    EXPECT_TRUE(button->IsPressed());
    // The pointer is now outside the button's pixels, yet the press still belongs to the UI until
    // it is released.
    Frame({InputEvent::PointerMove(360, 600)});
    EXPECT_TRUE(ui.PointerConsumedThisFrame()) << "the UI keeps the press it took";
    Frame({InputEvent::PointerUp(360, 600)});
    EXPECT_EQ(clicks, 0);
    // The button reports the end of the press even though no click follows, so a pressed look can
    // be undone.
    EXPECT_EQ(pressStates, (std::vector<bool>{true, false}));
}

TEST_F(PointerRoutingTest, TopmostElementWins)
{
    // A later sibling covers the button; a higher canvas made earlier covers both.
    auto& cover = UiFactory::CreateButton(scene, "Cover", &canvas->GetGameObject(),
                                          RectLayout::Pinned({0.5f, 0}, {100, 100}, {0, 300}));
    int coverClicks = 0;
    cover.OnClick.AddListener([&] { ++coverClicks; });
    Tap(360, 1080);
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(clicks, 0);

    Canvas& top = UiFactory::CreateCanvas(scene, "Top", 5);
    UiFactory::CreateImage(scene, "Blocker", &top.GetGameObject(), RectLayout::Stretch(), nullptr,
                           Render::Color{0, 0, 0, 0.5f});
    Tap(360, 1080);
    Tap(360, 200);
    // The single count is the earlier click on the cover; neither tap after the panel appeared
    // adds one, including the tap at y = 200, where there is no button.
    EXPECT_EQ(coverClicks + clicks + boardPresses, 1) << "a full-screen panel swallows every press";
    EXPECT_TRUE(ui.IsPointerOverUi());
}

TEST_F(PointerRoutingTest, PassThroughAndDisabledElements)
{
    button->GetComponent<Image>()->RaycastTarget = false;
    Tap(360, 1080);
    EXPECT_EQ(boardPresses, 1) << "a graphic that is no raycast target lets the press through";

    // Restored first, so that the canvas group alone decides the next tap.
    button->GetComponent<Image>()->RaycastTarget = true;
    button->GetGameObject().AddComponent<CanvasGroup>().BlocksPointer = false;
    Tap(360, 1080);
    EXPECT_EQ(boardPresses, 2);

    button->GetComponent<CanvasGroup>()->BlocksPointer = true;
    // Unlike the two settings above, this stops the click but not the consuming of the press.
    button->Interactable = false;
    Tap(360, 1080);
    EXPECT_EQ(boardPresses, 2) << "a disabled button still covers the board";
    EXPECT_EQ(clicks, 0);

    button->GetGameObject().SetActive(false);
    Tap(360, 1080);
    EXPECT_EQ(boardPresses, 3);
}

TEST_F(PointerRoutingTest, HandlerDestroyedDuringThePressIsDropped)
{
    Frame({InputEvent::PointerDown(360, 1080)});
    scene.Destroy(button->GetGameObject());
    // Destroy is followed by DestroyPending to remove the button between press and release, so the
    // release arrives when its handler no longer exists.
    scene.DestroyPending();
    Frame({InputEvent::PointerUp(360, 1080)});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui.IsPointerOverUi());
}

} // namespace
} // namespace Quillaby::Platform::Gui
