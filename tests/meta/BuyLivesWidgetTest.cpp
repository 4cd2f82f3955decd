/*
 * Builds the lives counter by hand in a bare scene and checks its texts and pictures while lives
 * are lost and come back. LivesTestWorld supplies the scene, the clock and the checker; the tests
 * take lives through the checker or prepare the stored values, then let frames or time pass.
 * Pictures are compared by address with the fixture's own sprites, so none has to be loaded.
 * Stored values must be set before Open(), which runs the first frame.
 */
#include "meta/BuyLivesWidget.h"

#include "LivesTestWorld.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Gui::Image;
using Platform::Gui::Label;

// The lives counter of a scene with its checker, its pictures told apart by name.
class BuyLivesWidgetTest : public testing::Test
{
protected:
    // The widget's fields are filled before the first frame runs, so that it finds its
    // configuration, labels and sprites when it first needs them.
    void Open()
    {
        world.Open();
        Platform::GameObject& object = world.Engine.ActiveScene().CreateObject("Lives");
        widget = &object.AddComponent<BuyLivesWidget>();
        widget->gameConfig = &world.GameConfig;
        widget->enabledLifeSprite = &heart;
        widget->disabledLifeSprite = &emptyHeart;
        widget->lifeImage = &object.AddComponent<Image>();
        widget->numLivesText = &Part<Label>("Count");
        widget->timeToNextLifeText = &Part<Label>("Time");
        widget->buttonImage = &Part<Image>("Plus");
        widget->enabledButtonSprite = &plus;
        widget->disabledButtonSprite = &greyPlus;
        world.Frame();
    }

    // Creates a child object under the widget's own, so widget must be set before the first call.
    template <class T> T& Part(const char* name)
    {
        return world.Engine.ActiveScene()
            .CreateObject(name, &widget->GetGameObject())
            .template AddComponent<T>();
    }

    const std::string& Count() const { return widget->numLivesText->Text(); }
    const std::string& Time() const { return widget->timeToNextLifeText->Text(); }
    bool ButtonEnabled() const { return widget->buttonImage->Sprite == &plus; }

    Platform::InMemoryPrefs prefs;
    // Built from prefs, so it has to stay declared after it: members are constructed in the order
    // of their declaration.
    LivesTestWorld world{prefs};
    Platform::Render::Sprite heart, emptyHeart, plus, greyPlus;
    BuyLivesWidget* widget = nullptr;
};

TEST_F(BuyLivesWidgetTest, OnTheFirstStartLivesAreFullAndTheButtonIsGrey)
{
    Open();
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Time(), "Full");
    EXPECT_FALSE(ButtonEnabled());
    EXPECT_EQ(widget->lifeImage->Sprite, &heart);
}

TEST_F(BuyLivesWidgetTest, ALostLifeShowsTheWholeTimerAtOnceAndCountsDownBySeconds)
{
    Open();
    world.Checker->RemoveLife();
    // Read without a frame in between: the timer's text must change with the loss itself, while
    // the count takes its time.
    EXPECT_EQ(Time(), "10:00");
    EXPECT_TRUE(ButtonEnabled());
    world.Run(1.0);
    EXPECT_EQ(Count(), "4") << "counted down by then";
    // One second off the full ten minutes: 10:00 becomes 09:59.
    EXPECT_EQ(Time(), "09:59");
}

// The count goes through the lives in between and ends on the new one; the
// first count shows at once.
TEST_F(BuyLivesWidgetTest, TheCountCountsDownToANewCountAndEndsOnIt)
{
    Open();
    EXPECT_EQ(Count(), "5");
    // The three losses fall within one frame, so the counter gets from 5 to 2 in a single count.
    for (int lost = 0; lost < 3; ++lost)
        world.Checker->RemoveLife();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60; ++frame)
    {
        world.Frame();
        if (shown.empty() || shown.back() != Count())
            shown.push_back(Count());
    }
    // The first frame still shows 5, and each number in between appears once and in order.
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2"}));
}

TEST_F(BuyLivesWidgetTest, NoLivesLeftShowsTheEmptyHeartAndALifeBackShowsTheFullOne)
{
    prefs.SetInt(ProgressKeys::NumLives, 0);
    // The next life is due two seconds from the world's own clock, which gives the text 00:02
    // below.
    prefs.SetString(ProgressKeys::NextLifeTime,
                    (world.Clock.Now() + Platform::TimeSpan::FromSeconds(2)).ToBinaryText());
    Open();
    EXPECT_EQ(widget->lifeImage->Sprite, &emptyHeart);
    EXPECT_EQ(Time(), "00:02");
    // Passes the two seconds with half a second to spare, so the life is back and its count has
    // ended.
    world.Run(2.5);
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(widget->lifeImage->Sprite, &heart);
}

} // namespace
} // namespace Quillaby
