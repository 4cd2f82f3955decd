/*
 * Checks the score widget's bar, stars and mascot as the score rises. Listeners on the animators
 * collect every trigger in one list, so the tests can compare the exact order of the cues as well
 * as which stars are lit. Tests that look at positions run a frame after Initialize, because the
 * layout is worked out there. The last test goes down to the renderer's draw items to find the
 * particles of a lit star.
 */
#include "game/ScoreWidget.h"

#include "game/HudHarness.h"
#include "game/StarWidget.h"
#include "platform/anim/Animator.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/DrawItem.h"
#include "platform/render/SortingLayers.h"

#include <gtest/gtest.h>
#include <limits>

namespace Quillaby
{
namespace
{

// Sets only the three scores; the rest of the level keeps its defaults.
LevelData Thresholds(int star1, int star2, int star3)
{
    LevelData level;
    level.Star1Score = star1;
    level.Star2Score = star2;
    level.Star3Score = star3;
    return level;
}

// The HUD's score widget, with every star's "Achieved" and the mascot's
// "Happy" written down in the order they fire.
class ScoreWidgetTest : public testing::Test
{
protected:
    // The listeners are in place before any test calls Initialize, so a star that is lit right at
    // the start is recorded too.
    ScoreWidgetTest()
    {
        Listen(*widget.GetGameObject().Find("Mascot"), "Mascot");
        for (int i = 0; i < 3; ++i)
            Listen(widget.Star(i)->GetGameObject(), "Star" + std::to_string(i + 1));
        hud.Frame();
    }

    // Makes the object's animator append "who trigger" to the shared list. The name is captured by
    // value, since the parameter is gone by the time a trigger fires.
    void Listen(Platform::GameObject& object, std::string who)
    {
        object.GetComponent<Platform::Anim::Animator>()->OnTrigger =
            [this, who](std::string_view trigger)
        { cues.push_back(who + " " + std::string(trigger)); };
    }

    // A fraction of the bar, which goes above 1 when the score passes the third threshold.
    float Fill() const { return widget.ProgressBar()->FillAmount; }
    std::vector<bool> Lit() const
    {
        return {widget.Star(0)->IsLit(), widget.Star(1)->IsLit(), widget.Star(2)->IsLit()};
    }

    HudHarness hud;
    ScoreWidget& widget = GameHud::BuildScore(hud.scene, hud.Atlas());
    std::vector<std::string> cues;
};

TEST_F(ScoreWidgetTest, TheBarFillsInWholePercentOfTheThirdThreshold)
{
    widget.Initialize(Thresholds(100, 200, 300));
    // The percentage is cut off, not rounded: 299 of 300 is 99.67 percent and gives 0.99, and 2 of
    // 300 is below one percent and gives 0. Beyond the threshold it keeps growing, so 310 gives
    // 1.03.
    const std::pair<int, float> cases[] = {
        {0, 0.0f}, {2, 0.0f}, {299, 0.99f}, {300, 1.0f}, {310, 1.03f}};
    for (const auto& [score, fill] : cases)
    {
        widget.UpdateScore(score);
        EXPECT_FLOAT_EQ(Fill(), fill) << score;
        EXPECT_EQ(widget.ScoreText()->Text(), std::to_string(score));
    }
}

TEST_F(ScoreWidgetTest, ThresholdsAndScoresNearTheIntegerLimitKeepTheBarInProportion)
{
    // A score this high times 100 does not fit in a 32-bit integer, so a percentage computed that
    // way would go wrong. 1.9 of 2 billion must give 95 percent, and the largest int, about 2.147
    // billion, 107 percent.
    widget.Initialize(Thresholds(1'000'000'000, 1'500'000'000, 2'000'000'000));
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    widget.UpdateScore(1'900'000'000);
    EXPECT_FLOAT_EQ(Fill(), 0.95f);
    widget.UpdateScore(std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(Fill(), 1.07f);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
}

TEST_F(ScoreWidgetTest, OneStepPastEveryThresholdLightsTheStarsInOrderWithACheerEach)
{
    widget.Initialize(Thresholds(100, 200, 300));
    // Ten points short of the first threshold: no star and no cue.
    widget.UpdateScore(90);
    EXPECT_TRUE(cues.empty());
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));

    // Crosses all three thresholds at once. The later step to 400 crosses none, so it must not add
    // to the list of cues.
    widget.UpdateScore(310);
    widget.UpdateScore(400);

    EXPECT_EQ(cues, (std::vector<std::string>{"Star1 Achieved", "Mascot Happy", "Star2 Achieved",
                                              "Mascot Happy", "Star3 Achieved", "Mascot Happy"}));
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
}

TEST_F(ScoreWidgetTest, AStarAtThresholdZeroIsLitAtLevelStart)
{
    // No score is reported here: Initialize alone must light the star, as the starting score of 0
    // already reaches a threshold of 0.
    widget.Initialize(Thresholds(0, 50, 90));
    EXPECT_EQ(cues, (std::vector<std::string>{"Star1 Achieved", "Mascot Happy"}));
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
}

TEST_F(ScoreWidgetTest, ARestartUnlightsTheStarsQuietlyAndEmptiesTheBar)
{
    widget.Initialize(Thresholds(100, 200, 300));
    widget.UpdateScore(250);
    // Forgets the cues of the two stars lit by 250, so that the list shows only what the restart
    // fires.
    cues.clear();

    widget.OnGameRestarted();

    EXPECT_TRUE(cues.empty());
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(widget.ScoreText()->Text(), "0");
    // A score equal to the threshold is enough. It also shows that the thresholds survive a
    // restart and that a star can be achieved a second time.
    widget.UpdateScore(100);
    EXPECT_EQ(cues, (std::vector<std::string>{"Star1 Achieved", "Mascot Happy"}));
}

TEST_F(ScoreWidgetTest, EachStarStandsOverItsThresholdOnTheBar)
{
    widget.Initialize(Thresholds(150, 600, 1000));
    hud.Frame();
    const Platform::Gui::UiRect bar =
        widget.ProgressBar()->GetComponent<Platform::Gui::RectTransform>()->Rect();
    // Each threshold divided by the third one: 150, 600 and 1000 of 1000.
    const float fractions[] = {0.15f, 0.6f, 1.0f};
    for (int i = 0; i < 3; ++i)
    {
        const Platform::Gui::UiRect star =
            widget.Star(i)->GetComponent<Platform::Gui::RectTransform>()->Rect();
        EXPECT_NEAR(star.PointAt({0.5f, 0.5f}).X, bar.Min.X + bar.Size.X * fractions[i], 0.5f) << i;
        EXPECT_NEAR(star.PointAt({0.5f, 0.5f}).Y, bar.PointAt({0.5f, 0.5f}).Y, 0.5f) << i;
    }
}

// Thresholds closer than a star's width apart (levels 1 and 5) would stack
// the stars: they stand side by side in order, the third at the bar's end,
// each as near its threshold as that leaves room for.
TEST_F(ScoreWidgetTest, StarsOfCloseThresholdsStandApartInOrder)
{
    // The cases range from close thresholds to three equal ones, which all point at the end of the
    // bar. In the last, only the second star is too near the third.
    const struct
    {
        int Star1, Star2, Star3;
    } cases[] = {{480, 550, 710}, {100, 105, 110}, {300, 300, 300}, {10, 95, 100}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.Star1) + " " + std::to_string(c.Star2) + " " +
                     std::to_string(c.Star3));
        // The same widget is laid out again for every case, so no position may carry over from the
        // case before.
        widget.Initialize(Thresholds(c.Star1, c.Star2, c.Star3));
        hud.Frame();
        const Platform::Gui::UiRect bar =
            widget.ProgressBar()->GetComponent<Platform::Gui::RectTransform>()->Rect();
        Platform::Gui::UiRect stars[3];
        for (int i = 0; i < 3; ++i)
            stars[i] = widget.Star(i)->GetComponent<Platform::Gui::RectTransform>()->Rect();
        EXPECT_NEAR(stars[2].PointAt({0.5f, 0.5f}).X, bar.Max().X, 0.5f);
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_LE(stars[i].Max().X, stars[i + 1].Min.X + 0.5f) << "star " << i + 1;
            // The star's ideal place on the bar: 480 of 710 lies at about 68 percent of the width.
            // A star that has to make room may stand left of this point but never right of it.
            const float threshold =
                bar.Min.X + bar.Size.X * float(i == 0 ? c.Star1 : c.Star2) / float(c.Star3);
            EXPECT_LE(stars[i].PointAt({0.5f, 0.5f}).X, threshold + 0.5f) << "star " << i + 1;
        }
    }
    widget.Initialize(Thresholds(10, 95, 100));
    hud.Frame();
    const Platform::Gui::UiRect bar =
        widget.ProgressBar()->GetComponent<Platform::Gui::RectTransform>()->Rect();
    // The first threshold, 10 of 100, lies at a tenth of the bar, far enough from the others that
    // the star need not move.
    EXPECT_NEAR(widget.Star(0)
                    ->GetComponent<Platform::Gui::RectTransform>()
                    ->Rect()
                    .PointAt({0.5f, 0.5f})
                    .X,
                bar.Min.X + bar.Size.X * 0.1f, 0.5f)
        << "a star with room stays over its threshold";
}

// The burst of a lit star is drawn on the score canvas, over the HUD, where
// the star stands on the screen.
TEST_F(ScoreWidgetTest, LightingAStarBurstsItsParticlesAtTheStarsPlaceOnTheCanvas)
{
    widget.Initialize(Thresholds(100, 200, 300));
    hud.Frame();
    hud.renderer.Draw();
    // Picks out the particles by their draw order, the largest int. The check before the score
    // changes shows that nothing else in the HUD uses that order.
    const auto particleDraws = [this]
    {
        std::vector<Platform::Render::DrawItem> found;
        for (const Platform::Render::DrawItem& item : hud.renderer.Frame().Items())
            if (item.Order == std::numeric_limits<int>::max())
                found.push_back(item);
        return found;
    };
    ASSERT_TRUE(particleDraws().empty());

    // Reaches 100 but not 200, so only the first star is lit and all the particles must belong to
    // it.
    widget.UpdateScore(150);
    hud.renderer.Draw();

    const auto draws = particleDraws();
    ASSERT_FALSE(draws.empty()) << "no burst";
    const Platform::Gui::UiRect star =
        widget.Star(0)->GetComponent<Platform::Gui::RectTransform>()->DrawnRect();
    const Platform::Vector2 centre = star.PointAt({0.5f, 0.5f});
    // Interface positions count upwards from the bottom and draw items downwards from the top, so
    // the height has to be flipped: on a screen 1920 high, 1800 becomes 120.
    const float screenHeight = float(hud.backend.OutputSize().Height);
    for (const Platform::Render::DrawItem& item : draws)
    {
        EXPECT_NEAR(item.Command.Centre.X, centre.X, 1.0f);
        EXPECT_NEAR(item.Command.Centre.Y, screenHeight - centre.Y, 1.0f);
        EXPECT_GE(item.Layer, Platform::Render::SortingLayers::Gui);
    }
}

} // namespace
} // namespace Quillaby
