/*
 * Checks the warnings for running low on moves in a running headless game: the red, pulsing
 * counter from five moves down, and the sound and banner for the last one. A test sets the count
 * straight in the counter's system or spends a move with a chain along the top row, then steps
 * frames and reads the label, the banner and the recorded sounds. Goals are out of reach except in
 * the test about winning, so that a chain costs a move without ending the level.
 */
#include "game/MovesWarning.h"

#include "app/GameApp.h"
#include "board/Play.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "systems/LevelCreationSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

constexpr const char* BannerPath = "LastMoveCanvas/LastMoveArea/LastMoveBanner";

class MovesWarningTest : public testing::Test
{
protected:
    // Far from any goal, so that no chain wins.
    void Start(int moves, std::string goals = R"({"Type": "CollectTiles", "Amount": 99})")
    {
        game.App().GetRenderer().SetDisplayed(true);
        game.StartLevel(PlayLevel({TopRowBoard(), moves, std::move(goals)}));
        // A failed ASSERT leaves this helper only; the calling test carries on after it.
        ASSERT_TRUE(game.Settle());
    }

    // Spends one move on the five Color1 tiles of the top row. The row is known to be of one
    // colour on the fresh board only, so this suits one call per Start.
    void PlayTopRow()
    {
        game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
        ASSERT_TRUE(game.Settle());
    }

    const MovesWarning& Warning()
    {
        return *game.Scene().Find("MovesCanvas/MovesLeftBanner")->GetComponent<MovesWarning>();
    }
    Platform::Gui::Label& Amount()
    {
        return *game.Scene()
                    .Find(UpdateRemainingMovesUiSystem::LabelPath)
                    ->GetComponent<Platform::Gui::Label>();
    }
    bool BannerShown() { return game.Scene().Find(BannerPath)->ActiveInHierarchy(); }
    // Counts since the last ClearSounds, or since the beginning if a test never clears.
    int LastMoveSounds()
    {
        const auto sounds = game.SoundNames();
        return int(std::count(sounds.begin(), sounds.end(), MovesWarning::LastMoveSound));
    }

    GameFixture game;
};

// The warning range is 1 to 5, and zero is on the quiet side. The cases go down over both edges, 6
// to 5 and 1 to 0, and then up to 8, so that each change of state is met as well as each state.
TEST_F(MovesWarningTest, FiveMovesAndFewerTurnTheCounterRedWhileMoreAndNoneDoNot)
{
    Start(30);
    // Taken while 30 moves are left, so the test needs no knowledge of the label's normal colour.
    const Platform::Render::Color rest = Amount().Tint;
    const struct
    {
        int Moves;
        bool Warns;
    } cases[] = {{30, false}, {6, false}, {5, true}, {3, true}, {1, true}, {0, false}, {8, false}};
    for (const auto& c : cases)
    {
        // Sets the count without playing a move; the frame after it lets the warning take the new
        // number in.
        game.System<UpdateRemainingMovesUiSystem>().Initialize(c.Moves);
        game.StepFrames(1);
        EXPECT_EQ(Warning().IsWarning(), c.Warns) << c.Moves;
        const Platform::Render::Color expected = c.Warns ? MovesWarning::WarningColor : rest;
        EXPECT_EQ(Amount().Tint.R, expected.R) << c.Moves;
        EXPECT_EQ(Amount().Tint.G, expected.G) << c.Moves;
    }
}

// The count reaches five by a real move; the number then pulses in a few
// steps a second, each asked of the idle window, and stands still again
// once more moves are given.
TEST_F(MovesWarningTest, TheMoveToFiveStartsAPulseInStepsThatWakeTheIdleWindow)
{
    // Six is the last quiet count, so a single chain crosses the threshold.
    Start(6);
    EXPECT_FALSE(Warning().IsWarning());
    PlayTopRow();
    ASSERT_EQ(game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(), 5);
    EXPECT_TRUE(Warning().IsWarning());
    std::set<float> scales;
    // One second of fixed steps. The set keeps the distinct scales, which tells a stepped pulse
    // from a smooth one: the latter would give a new value nearly every frame.
    for (int frame = 0; frame < int(1.0f / Platform::Time::FixedStep); ++frame)
    {
        game.StepFrames(1);
        scales.insert(Amount().GetTransform().LocalScale.X);
        const auto wake = game.App().GetEngine().WakeRequest();
        ASSERT_TRUE(wake.has_value());
        // A pulse step lasts 1 / PulseSteps seconds, so the next wake may not be further off than
        // that; the 0.001 allows for float rounding.
        EXPECT_LE(*wake, 1.0f / MovesWarning::PulseSteps + 0.001f);
    }
    EXPECT_GE(scales.size(), 4u) << "it pulses";
    // One scale more than the steps in a second, as the second may begin in the middle of a step.
    EXPECT_LE(double(scales.size()), MovesWarning::PulseSteps + 1.0) << "in steps";
    EXPECT_GT(*scales.rbegin(), 1.1f);
    EXPECT_EQ(LastMoveSounds(), 0);
    EXPECT_FALSE(BannerShown());

    // A few pulses, then the red number stands still and the window may
    // sleep (the hint, switched off here, would wake it on its own).
    game.Prefs().SetInt(ProgressKeys::HintEnabled, 0);
    // Waits for the full length of all pulses although a second of it has already gone, so their
    // end is surely behind.
    game.StepSeconds(float(MovesWarning::PulseCycles) * MovesWarning::PulseSeconds);
    game.StepFrames(1);
    EXPECT_FALSE(game.App().GetEngine().WakeRequest().has_value());
    EXPECT_FLOAT_EQ(Amount().GetTransform().LocalScale.X, 1.0f);
    EXPECT_TRUE(Warning().IsWarning());

    game.System<UpdateRemainingMovesUiSystem>().Initialize(12);
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(Amount().GetTransform().LocalScale.X, 1.0f);
}

TEST_F(MovesWarningTest, TheLastMoveSoundsOnceAndItsBannerLetsTheBoardBeTouched)
{
    Start(2);
    game.ClearSounds();
    // Uses the first of two moves. PlayTopRow would not do here: it settles the board at once and
    // skips the frames that the loop has to watch.
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // Not before the board has settled: the move cannot be made until then.
    for (int frame = 0; frame < 600 && LastMoveSounds() == 0; ++frame)
    {
        // Holds for each frame before the sound is heard. The limit of 600 frames ends the loop if
        // the sound never comes.
        EXPECT_FALSE(BannerShown());
        game.StepFrames(1);
    }
    EXPECT_FALSE(game.Board().GetPlay().IsTurnRunning());
    EXPECT_EQ(LastMoveSounds(), 1);
    EXPECT_TRUE(BannerShown());

    // A press on the board under the banner reaches the tile.
    game.ClearSounds();
    // A drag over one cell is a plain press. The sounds were just cleared, so the exact list shows
    // that the tile answered and nothing else did.
    game.DragAcross({{2, 2}});
    EXPECT_EQ(game.SoundNames(), std::vector<std::string>{"Connect"});
    // The hold plus a fade at either end, and a tenth of a second to spare.
    game.StepSeconds(MovesWarning::BannerSeconds + 2 * MovesWarning::BannerFadeSeconds + 0.1f);
    EXPECT_FALSE(BannerShown()) << "it goes by itself";
    EXPECT_EQ(LastMoveSounds(), 0) << "once per last move";
}

// A level of one move warns once its goals have been shown.
TEST_F(MovesWarningTest, ALevelOfOneMoveWarnsWhenItsGoalsPopupHasGone)
{
    // Starts the level by hand, because the Settle inside Start would run past the frames being
    // checked.
    game.App().GetRenderer().SetDisplayed(true);
    game.StartLevel(PlayLevel({TopRowBoard(), 1, R"({"Type": "CollectTiles", "Amount": 99})"}));
    for (int frame = 0; frame < 600 && LastMoveSounds() == 0; ++frame)
    {
        // Either may be on screen alone, but never both in one frame.
        EXPECT_FALSE(BannerShown() && game.Screen().HasOpenPopups()) << frame;
        game.StepFrames(1);
    }
    EXPECT_EQ(LastMoveSounds(), 1);
    EXPECT_TRUE(BannerShown());
    EXPECT_FALSE(game.Screen().HasOpenPopups());
}

// The goal of five Color1 tiles is met by the top row itself, so the chain that takes the count
// from 2 to 1 also wins. The extra second gives a late warning time to show up.
TEST_F(MovesWarningTest, AWinWithOneMoveLeftGivesNoWarning)
{
    Start(2, R"({"Type": "CollectTiles", "ColorTileType": "Color1", "Amount": 5})");
    game.ClearSounds();
    PlayTopRow();
    game.StepSeconds(1.0f);
    EXPECT_EQ(LastMoveSounds(), 0);
    EXPECT_FALSE(BannerShown());
}

} // namespace
} // namespace Quillaby
