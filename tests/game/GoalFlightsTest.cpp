/*
 * Follows the goal panel frame by frame while pictures of collected tiles fly to the goal's icon.
 * The rules lower the goal's amount at once, but the shown amount drops as each picture lands, so
 * while pictures fly it equals the rule amount plus those in the air. Look takes one snapshot of
 * all this, DragAndWatch gathers snapshots from the release until rest, and the tests search that
 * list for the moments that matter. The display has to be on for pictures to fly at all.
 */
#include "game/GoalFlights.h"

#include "game/GameScreen.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

using Platform::Vector2;
using Platform::Gui::RectTransform;

// One frame of the goal panel while pictures fly.
struct PanelFrame
{
    // What the rules still want collected; Shown is what the panel tells the player and may lag
    // behind it.
    int Rule = 0;
    int Shown = 0;
    std::string Label;
    int InFlight = 0;
    float IconScale = 1.0f;
    bool Ticked = false;
    // From the nearest picture in the air to the icon's centre, canvas units.
    float NearestToIcon = -1.0f;
};

class GoalFlightsTest : public testing::Test
{
protected:
    void Start(int amount)
    {
        // Pictures fly only where the game is drawn.
        game.App().GetRenderer().SetDisplayed(true);
        game.StartLevel(PlayLevel({TopRowBoard(), 10,
                                   R"({"Type": "CollectTiles", "ColorTileType": 0, "Amount": )" +
                                       std::to_string(amount) + "}"}));
        // Drops the sounds of the level start, so later counts cover the play alone.
        game.ClearSounds();
    }

    // Looked up at each call, so no test holds on to a widget across a restart.
    GoalWidget& Goal() { return *game.Screen().GetGoalsWidget()->Widgets().front(); }
    GoalFlights& Flights() { return *game.Scene().FindObjectOfType<GoalFlights>(); }

    PanelFrame Look()
    {
        GoalWidget& goal = Goal();
        const auto* label = goal.GetGameObject().Find("AmountGroup/AmountLabel");
        const auto* tick = goal.GetGameObject().Find("Tick");
        // Filled by position, so the values must keep the order of the fields. NearestToIcon is
        // left at -1 and is set below if a picture is active.
        PanelFrame frame{goal.Goal()->Amount(),
                         goal.ShownAmount(),
                         label->GetComponent<Platform::Gui::Label>()->Text(),
                         Flights().InFlight(),
                         goal.IconImage()->GetTransform().Scale().X,
                         tick->GetComponent<Platform::Gui::Image>()->Enabled()};
        const Vector2 icon =
            goal.IconImage()->GetComponent<RectTransform>()->Rect().PointAt({0.5f, 0.5f});
        Platform::GameObject& pictures = Flights().GetGameObject();
        for (int i = 0; i < pictures.ChildCount(); ++i)
        {
            // Inactive children are not in the air and would spoil the nearest distance.
            if (!pictures.Child(i).ActiveSelf())
                continue;
            const Vector2 at =
                pictures.Child(i).GetComponent<RectTransform>()->Rect().PointAt({0.5f, 0.5f});
            const float distance = std::hypot(at.X - icon.X, at.Y - icon.Y);
            if (frame.NearestToIcon < 0 || distance < frame.NearestToIcon)
                frame.NearestToIcon = distance;
        }
        return frame;
    }

    // The frames from the release until the board and the pictures rest.
    std::vector<PanelFrame> DragAndWatch(std::initializer_list<BoardCell> chain)
    {
        game.DragAcross(chain);
        // The first snapshot is taken before any frame is stepped, so the list is never empty and
        // front or back can be read.
        std::vector<PanelFrame> frames{Look()};
        for (int i = 0; i < 200 && !game.IsAtRest(); ++i)
        {
            game.StepFrames(1);
            frames.push_back(Look());
        }
        return frames;
    }

    GameFixture game;
};

TEST_F(GoalFlightsTest, TheShownAmountWaitsForEachPictureToLand)
{
    Start(10);
    const std::vector<PanelFrame> frames = DragAndWatch({{0, 0}, {1, 0}, {2, 0}, {3, 0}});

    ASSERT_TRUE(game.IsAtRest());
    // The first frame in which the rules have taken off all four tiles, 10 - 4 = 6. The panel
    // should still show 10 there, with four pictures in the air.
    const auto counted = std::find_if(frames.begin(), frames.end(),
                                      [](const PanelFrame& frame) { return frame.Rule == 6; });
    ASSERT_NE(counted, frames.end()) << "the rules count the four tiles";
    EXPECT_EQ(counted->Shown, 10) << "no picture has landed yet";
    EXPECT_EQ(counted->InFlight, 4);
    EXPECT_EQ(counted->Label, "10");

    std::vector<int> shown;
    bool pulsed = false;
    for (auto frame = counted; frame != frames.end(); ++frame)
    {
        EXPECT_EQ(frame->Label, std::to_string(frame->Shown));
        EXPECT_EQ(frame->Rule, 6) << "the rules counted once, at their time";
        // Keeps a value only when it differs from the one before, so many frames become the short
        // list 10, 9, 8, 7, 6. Two pictures landing in one frame would leave a gap in it.
        if (shown.empty() || shown.back() != frame->Shown)
            shown.push_back(frame->Shown);
        // Counts a pulse only after the first landing, when the shown amount is below 10.
        pulsed = pulsed || (frame->IconScale > 1.05f && frame->Shown < 10);
    }
    EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7, 6})) << "one less as each picture lands";
    EXPECT_TRUE(pulsed) << "the icon pulses as a picture lands";
    EXPECT_EQ(frames.back().InFlight, 0);
    EXPECT_FALSE(frames.back().Ticked);

    // Each picture gets close to the icon before it lands.
    const auto last = std::find_if(frames.rbegin(), frames.rend(),
                                   [](const PanelFrame& frame) { return frame.InFlight > 0; });
    // Searched from the end for a frame with a picture in flight, because frames without one hold
    // a distance of -1, which would pass as close to the icon.
    ASSERT_NE(last, frames.rend());
    EXPECT_LT(last->NearestToIcon, 60.0f);
    EXPECT_GT(counted->NearestToIcon, 300.0f) << "they leave from the board";
}

// The bots and the scenario tool draw nothing: there the panel follows the
// rules at once and nothing flies.
TEST_F(GoalFlightsTest, WhereNothingIsDrawnThePanelCountsWithTheRules)
{
    Start(10);
    game.App().GetRenderer().SetDisplayed(false);
    const std::vector<PanelFrame> frames = DragAndWatch({{0, 0}, {1, 0}, {2, 0}, {3, 0}});

    // The count must have reached 6, or the loop would merely compare an unchanged 10 with itself.
    ASSERT_EQ(frames.back().Rule, 6);
    for (const PanelFrame& frame : frames)
    {
        EXPECT_EQ(frame.Shown, frame.Rule);
        EXPECT_EQ(frame.InFlight, 0);
    }
}

TEST_F(GoalFlightsTest, OnlyThePicturesTheGoalStillNeedsFlyAndTheTickWaitsForTheLast)
{
    Start(2);
    const std::vector<PanelFrame> frames = DragAndWatch({{0, 0}, {1, 0}, {2, 0}, {3, 0}});

    int most = 0;
    for (const PanelFrame& frame : frames)
    {
        // Four tiles are cleared but the goal wants two, so the peak must be 2; a picture for each
        // tile would make it 4.
        most = std::max(most, frame.InFlight);
        EXPECT_EQ(frame.Ticked, frame.Shown == 0) << "the tick shows with the last landing";
    }
    EXPECT_EQ(most, 2);
    const auto met = std::find_if(frames.begin(), frames.end(),
                                  [](const PanelFrame& frame) { return frame.Rule == 0; });
    ASSERT_NE(met, frames.end());
    EXPECT_EQ(met->Shown, 2) << "met by the rules, still to land";
    EXPECT_FALSE(met->Ticked);
    EXPECT_EQ(frames.back().Shown, 0);
    EXPECT_EQ(frames.back().Rule, 0);
    EXPECT_TRUE(frames.back().Ticked);
    // The shown amount reaches 0 through two landings, yet the goal may sound just once.
    const auto sounds = game.SoundNames();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ReachedGoal"), 1);
}

// A restart in mid-flight shows the full amount, with nothing left to land on
// it; a verdict's popup lands what is in the air at once.
TEST_F(GoalFlightsTest, ARestartOrAVerdictLeavesTheShownAmountRight)
{
    Start(10);
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // Steps to a moment when the rules have counted and pictures are still flying; landing them
    // earlier or later would prove nothing.
    for (int i = 0; i < 60 && !(Look().Rule == 6 && Look().InFlight > 0); ++i)
        game.StepFrames(1);
    ASSERT_EQ(Look().InFlight, 4);

    // Called directly here, in place of a verdict popup. The panel must jump from 10 to the rules'
    // 6 without further frames.
    game.Screen().GetGoalsWidget()->LandFlights();
    EXPECT_EQ(Look().Shown, 6);
    EXPECT_EQ(Look().Label, "6");
    EXPECT_EQ(Look().InFlight, 0);

    ASSERT_TRUE(game.Settle());
    game.DragAcross({{0, 1}, {0, 2}, {1, 1}});
    ASSERT_TRUE(game.Settle());
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // No settle before the restart, so the chain is still being played out when the level starts
    // over. A late landing would take the shown amount below 10.
    game.StepFrames(3);
    game.Screen().RestartGame();
    ASSERT_TRUE(game.Settle());
    const PanelFrame after = Look();
    EXPECT_EQ(after.Rule, 10);
    EXPECT_EQ(after.Shown, 10);
    EXPECT_EQ(after.Label, "10");
    EXPECT_EQ(after.InFlight, 0);
}

} // namespace
} // namespace Quillaby
