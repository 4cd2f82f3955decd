/*
 * Checks how BaseScreen stacks popups, puts a dark panel under each and removes both again. The
 * tests request popups with Open, step the game so that loading, fades and delayed destruction can
 * happen, then compare the stacked tags, the panel opacities and the popups still in the scene.
 * The stack and the scene are checked separately because a closing popup leaves the stack before
 * its object is gone.
 */
#include "UiTestScene.h"

#include <gmock/gmock.h>

namespace Quillaby
{
namespace
{

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

// The opacity of a panel that has finished fading in.
constexpr float Dark = BaseScreen::PanelAlpha;
// Longer than the panel fade and the close animation's destroy.
constexpr float Settled = 0.6f;

class BaseScreenTest : public UiTestScene
{
};

TEST_F(BaseScreenTest, APopupShowsOnlyOnceLoadedAndIsFilledBeforeItsFirstFrame)
{
    Open("first");
    EXPECT_THAT(Stack(), IsEmpty());
    // A request counts as loading until a frame has run, and the stack stays empty meanwhile.
    EXPECT_EQ(Screen().LoadingPopups(), 1);
    game.StepFrames(1);
    EXPECT_THAT(Stack(), ElementsAre("first"));
    EXPECT_EQ(Screen().LoadingPopups(), 0);
    game.StepSeconds(Settled);
    // TestPopup copies its tag when OnOpen fires, so a match proves that the opened callback had
    // already filled the popup by then.
    EXPECT_EQ(Find("first")->TagAtOpen, "first");
    EXPECT_THAT(Panels(), ElementsAre(FloatEq(Dark)));
}

TEST_F(BaseScreenTest, APopupOpenedFromAnothersCallbackLiesAboveIt)
{
    // The second request is made while the first popup's opened callback is still running.
    Open("lower", AnimatedPopup, [this](TestPopup&) { Open("upper"); });
    game.StepSeconds(Settled);
    EXPECT_THAT(Stack(), ElementsAre("lower", "upper"));

    Screen().CloseCurrentPopup();
    game.StepSeconds(Settled);
    EXPECT_THAT(Stack(), ElementsAre("lower"));
    EXPECT_EQ(Find("upper"), nullptr);
    EXPECT_THAT(Panels(), ElementsAre(FloatEq(Dark)));
}

TEST_F(BaseScreenTest, TwoOpensInOneFrameShowBothEachOverItsOwnPanel)
{
    Open("a");
    Open("b", PlainPopup);
    game.StepSeconds(Settled);
    EXPECT_THAT(Stack(), ElementsAre("a", "b"));
    EXPECT_THAT(Panels(), ElementsAre(FloatEq(Dark), FloatEq(Dark)));
    // Each panel lies right under its own popup, so the lower popup is seen through the upper
    // panel.
    const Platform::GameObject& canvas = Screen().Canvas->GetGameObject();
    // Child order is drawing order, back to front. Both prefabs name their root TestPopup, so the
    // names show the layering but not which popup is which.
    std::vector<std::string> order;
    for (int i = 0; i < canvas.ChildCount(); ++i)
        order.push_back(canvas.Child(i).Name());
    EXPECT_THAT(order, ElementsAre("Panel", "TestPopup", "Panel", "TestPopup"));
}

TEST_F(BaseScreenTest, ClosingFreesTheBoardAtOnceWhileTheCloseAnimationPlays)
{
    Open("only");
    game.StepSeconds(Settled);
    TestPopup* popup = Find("only");
    popup->Close();
    EXPECT_FALSE(Screen().HasOpenPopups());
    // Looks 0.1 s before the destroy delay ends, when the object must still exist, and then 0.1 s
    // after it.
    game.StepSeconds(Popup::DestroyDelay - 0.1f);
    EXPECT_NE(Find("only"), nullptr) << "the close animation still plays";
    game.StepSeconds(0.2f);
    EXPECT_EQ(Find("only"), nullptr);
    EXPECT_THAT(Panels(), IsEmpty());
}

TEST_F(BaseScreenTest, APopupWithoutAnimatorGoesAtOnce)
{
    Open("plain", PlainPopup);
    game.StepSeconds(Settled);
    Find("plain")->Close();
    // With no close animation to wait for, one frame is enough.
    game.StepFrames(1);
    EXPECT_EQ(Find("plain"), nullptr);
}

TEST_F(BaseScreenTest, APopupClosingItselfUnderAnotherTakesOnlyItsOwnEntryAndPanel)
{
    Open("timed");
    game.StepSeconds(Settled);
    Open("above");
    game.StepSeconds(Settled);

    // The popup being closed is at the bottom of the stack, so removing the top entry or the top
    // panel would be wrong here.
    Find("timed")->Close();
    game.StepSeconds(Settled);
    EXPECT_THAT(Stack(), ElementsAre("above"));
    EXPECT_THAT(Panels(), ElementsAre(FloatEq(Dark)));
    EXPECT_NE(Find("above"), nullptr);

    Screen().CloseCurrentPopup();
    game.StepSeconds(Settled);
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_THAT(Panels(), IsEmpty());
}

TEST_F(BaseScreenTest, ASecondCloseAndACloseOnEmptyStacksDoNothing)
{
    Open("lower");
    game.StepSeconds(Settled);
    Open("upper");
    game.StepSeconds(Settled);

    TestPopup* upper = Find("upper");
    int closes = 0;
    upper->OnClose.AddListener([&closes] { ++closes; });
    // The first call takes the popup off the stack and fires OnClose. The second must do neither
    // again, so the CloseCurrentPopup that follows finds the lower popup on top.
    upper->Close();
    upper->Close();
    Screen().CloseCurrentPopup();
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(Stack(), IsEmpty()) << "the current close was the lower popup's";

    game.StepSeconds(Settled);
    // Both stacks are empty by now, and both ways of closing must cope with that.
    Screen().CloseCurrentPopup();
    Screen().ClosePopup();
    game.StepSeconds(Settled);
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_THAT(Panels(), IsEmpty());
}

TEST_F(BaseScreenTest, AnUnknownPopupShowsNothing)
{
    Open("missing", "Popups/NoSuchPopup");
    game.StepSeconds(Settled);
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_THAT(Panels(), IsEmpty());
    // A failed load has to bring the count back down too, or the screen would seem to be loading
    // forever.
    EXPECT_EQ(Screen().LoadingPopups(), 0);
}

} // namespace
} // namespace Quillaby
