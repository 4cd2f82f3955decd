/*
 * Checks when the hint appears on a resting board, how it moves and what takes it away. The tests
 * start the same small board, let fixed-step time pass and read the hinted cells and traced
 * segments from HintSystem and the glow from the tiles. Where a test needs a known start for the
 * wait, it first taps one tile, since a touch restarts the count. Most timings come from the
 * constants of HintSystem; the literal ones, such as 4.8 or 5.5 seconds, assume a delay of five
 * seconds.
 */
#include "systems/HintSystem.h"

#include "app/GameApp.h"
#include "board/Tile.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "platform/anim/MotionSettings.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/IPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "support/GameFixture.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Quillaby
{
namespace
{

// One chain of four red tiles in the top row, pairs elsewhere.
const std::vector<std::string> OneChain{"c0 c0 c0 c0", "c1 c2 c1 c2", "c3 c3 c4 c4"};

// Drops the order of the path, so a comparison holds whichever end the chain is listed from. It
// sorts a copy; the caller's list keeps its order.
std::vector<int> Sorted(std::vector<int> cells)
{
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Cells are numbered along the rows, so on this board of four columns 0 to 3 are the top row and 5
// is the second tile of the second row. The cell must hold a tile.
float ScaleOf(GameFixture& game, int cell)
{
    return game.Board().TileGos[std::size_t(cell)]->GetTransform().LocalScale.X;
}

// A hidden glow counts as 0 whatever opacity its sprite still holds, so 0 means that nothing is
// seen.
float GlowOf(GameFixture& game, int cell)
{
    const Platform::GameObject* glow =
        game.Board().TileGos[std::size_t(cell)]->GetComponent<Tile>()->HintGlow();
    return glow->ActiveInHierarchy()
               ? glow->GetComponent<Platform::Render::SpriteRenderer>()->Opacity
               : 0.0f;
}

// The chain's tiles glow, brighter and dimmer, and the line traces the path
// one segment more at a time, then again; the tiles themselves keep their
// size, so what a touch hits is what it would hit without the hint.
TEST(HintSystemTest, AfterFiveSecondsAtRestTheGreedyChainGlowsAndItsPathIsTracedUntilATouch)
{
    GameFixture game;
    game.App().GetRenderer().SetDisplayed(true);
    game.StartLevel(OneChain);
    ASSERT_TRUE(game.Settle());
    // The rest counts from the last touch; the level-goals popup's close has
    // already been at rest for a moment.
    game.DragAcross({{1, 1}});
    const auto& hint = game.System<HintSystem>();
    const float rest = ScaleOf(game, 0);

    // The two steps close in on the delay: nothing at 4.8 seconds, the hint at 5.1.
    game.StepSeconds(4.8f);
    EXPECT_TRUE(hint.HintedCells().empty());
    EXPECT_EQ(GlowOf(game, 1), 0.0f);
    game.StepSeconds(0.3f);
    EXPECT_EQ(Sorted(hint.HintedCells()), (std::vector<int>{0, 1, 2, 3}));
    std::vector<float> glows;
    std::vector<int> traced;
    // Past one whole beat of the path of four and into the next.
    const float beat = 3.0f * HintSystem::TraceSegmentSeconds + HintSystem::TraceHoldSeconds +
                       HintSystem::RestSeconds;
    for (int frame = 0; frame < int(1.2f * beat / Platform::Time::FixedStep); ++frame)
    {
        game.StepFrames(1);
        glows.push_back(GlowOf(game, 1));
        // Pushed in the same frame as the glow, so one index means one frame in both lists; the
        // comparison further down relies on it.
        traced.push_back(hint.TracedSegments());
        for (const int cell : {0, 1, 2, 3})
            ASSERT_FLOAT_EQ(ScaleOf(game, cell), rest) << "the hint never moves a tile";
    }
    const auto [dimmest, brightest] = std::minmax_element(glows.begin(), glows.end());
    EXPECT_GT(*brightest, 0.9f) << "it glows";
    EXPECT_LT(*dimmest, 0.5f) << "and dims";
    EXPECT_GT(*dimmest, 0.0f) << "without going out";
    EXPECT_EQ(GlowOf(game, 5), 0.0f) << "tiles off the chain do not glow";
    EXPECT_EQ(*std::max_element(traced.begin(), traced.end()), 3) << "the whole path of four";
    // Looks for two neighbouring frames where the count goes up by exactly one, as in 1, 1, 2. A
    // line that appeared whole, 0 then 3, would not match.
    const auto grows =
        std::adjacent_find(traced.begin(), traced.end(), [](int a, int b) { return b == a + 1; });
    EXPECT_NE(grows, traced.end()) << "segment by segment";
    // Points at the last frame with the full line before it goes, the 3 in 3, 0, 0, 1.
    const auto rests = std::adjacent_find(traced.begin(), traced.end(),
                                          [](int a, int b) { return a == 3 && b == 0; });
    ASSERT_NE(rests, traced.end()) << "the line goes between beats";
    // The search starts at the rest, so the first 0 to 1 of the beat before cannot pass for a
    // second tracing.
    EXPECT_NE(
        std::adjacent_find(rests, traced.end(), [](int a, int b) { return a == 0 && b == 1; }),
        traced.end())
        << "and is traced again";
    // Works in both directions: a dimmed glow beside a line fails, and so does a brighter glow
    // without one. The exact float comparison needs the resting glow to be DimGlow itself, not a
    // value close to it.
    for (std::size_t frame = 0; frame < glows.size(); ++frame)
        EXPECT_EQ(glows[frame] == HintSystem::DimGlow, traced[frame] == 0)
            << "the glow rests dimmed exactly while no line shows, frame " << frame;

    // A touch that makes no move: a tap on one tile.
    game.DragAcross({{1, 1}});
    EXPECT_TRUE(hint.HintedCells().empty());
    EXPECT_EQ(hint.TracedSegments(), 0);
    for (const int cell : {0, 1, 2, 3})
    {
        EXPECT_EQ(GlowOf(game, cell), 0.0f) << cell;
        EXPECT_FLOAT_EQ(ScaleOf(game, cell), rest) << cell;
    }
    // 4.5 seconds after the tap is still too early, and 0.6 more makes 5.1. Had the wait run on
    // from the earlier hint, this check would already find one.
    game.StepSeconds(4.5f);
    EXPECT_TRUE(hint.HintedCells().empty()) << "the wait starts again after the touch";
    game.StepSeconds(0.6f);
    EXPECT_FALSE(hint.HintedCells().empty());
}

// Calmer motion: the glow and the whole path, standing still, with no wake.
TEST(HintSystemTest, CalmerMotionShowsTheWholePathStill)
{
    GameFixture game;
    game.App().GetRenderer().SetDisplayed(true);
    game.StartLevel(OneChain);
    ASSERT_TRUE(game.Settle());
    // Set before the tap, so the whole wait and the hint after it run with calmer motion.
    game.Scene().GetServices().Get<Platform::Anim::MotionSettings>().Reduced = true;
    game.DragAcross({{1, 1}});
    game.StepSeconds(HintSystem::HintDelaySeconds + 0.1f);
    const auto& hint = game.System<HintSystem>();
    ASSERT_FALSE(hint.HintedCells().empty());
    for (int frame = 0; frame < 60; ++frame)
    {
        game.StepFrames(1);
        EXPECT_EQ(hint.TracedSegments(), 3);
        EXPECT_EQ(GlowOf(game, 1), 1.0f);
        // The picture will not change again by itself, so a wake request would only redraw the
        // same frame.
        EXPECT_FALSE(game.App().GetEngine().WakeRequest().has_value());
    }
}

// The window sleeps while nothing moves; the wait for the hint asks it to
// wake in time, and the hint holds still between its changes (each segment,
// the rest), asking to wake for the next one and not before (every change is
// a redraw).
TEST(HintSystemTest, TheWaitAtRestAsksTheIdleWindowToWakeWhenTheHintIsDue)
{
    GameFixture game;
    game.App().GetRenderer().SetDisplayed(true);
    game.StartLevel(OneChain);
    ASSERT_TRUE(game.Settle());
    game.DragAcross({{1, 1}});
    game.StepSeconds(2.0f);
    const auto wake = game.App().GetEngine().WakeRequest();
    ASSERT_TRUE(wake.has_value());
    // With a delay of five seconds, two of them gone leave about 3. The tolerance covers the few
    // frames around the tap.
    EXPECT_NEAR(*wake, HintSystem::HintDelaySeconds - 2.0f, 0.1f);

    game.StepSeconds(HintSystem::HintDelaySeconds - 2.0f + 0.1f);
    const auto& hint = game.System<HintSystem>();
    ASSERT_FALSE(hint.HintedCells().empty());
    const int cell = hint.HintedCells().front();
    // A path has one segment fewer than it has tiles: four cells give 3.
    const int path = int(hint.HintedCells().size()) - 1;
    const float beat = float(path) * HintSystem::TraceSegmentSeconds +
                       HintSystem::TraceHoldSeconds + HintSystem::RestSeconds;
    const float step = Platform::Time::FixedStep;
    std::vector<std::pair<float, int>> shown;
    std::vector<float> wakes;
    for (int frame = 0; frame < int(2.0f * beat / step); ++frame)
    {
        game.StepFrames(1);
        // Glow and segment count together stand for the picture, so a change in either one is a
        // change on screen.
        shown.emplace_back(GlowOf(game, cell), hint.TracedSegments());
        const auto pulseWake = game.App().GetEngine().WakeRequest();
        // Asserted rather than expected, because the value is read on the next line.
        ASSERT_TRUE(pulseWake.has_value());
        wakes.push_back(*pulseWake);
    }
    std::vector<std::size_t> changes;
    // Starts at 1, as each frame is compared with the one before it. An entry is the first frame
    // that shows the new picture.
    for (std::size_t frame = 1; frame < shown.size(); ++frame)
    {
        if (shown[frame] != shown[frame - 1])
            changes.push_back(frame);
    }
    // One beat of four tiles shows 1, 2, 3 and then 0 segments, which is 3 + 1 changes, so two
    // beats make 8. Glow and line must change in the same frame, or the count would be higher.
    EXPECT_EQ(int(changes.size()), 2 * (path + 1)) << "each segment and each rest, two beats";
    for (std::size_t frame = 0; frame < wakes.size(); ++frame)
    {
        // Finds the first change strictly after this frame. Once the last recorded change is past
        // there is nothing to compare with, and the loop ends.
        const auto change = std::upper_bound(changes.begin(), changes.end(), frame);
        if (change == changes.end())
            break;
        // With a change at frame 14, frame 10 has four steps to go, so its wake must lie between
        // three and four steps. The extra 0.001 allows for float rounding.
        const float until = float(*change - frame) * step;
        EXPECT_LE(wakes[frame], until + 0.001f) << "wakes in time for the change, frame " << frame;
        EXPECT_GE(wakes[frame], until - step - 0.001f) << "sleeps until it, frame " << frame;
    }
}

TEST(HintSystemTest, NoHintWhileTheBoardIsBusyOrThePlayIsOverOrItIsSwitchedOff)
{
    const struct
    {
        const char* Name;
        // A plain function pointer is enough, as the lambdas below capture nothing and get the
        // game passed in.
        void (*Arrange)(GameFixture&);
    } cases[] = {
        {"input locked, as while tiles fall or a shuffle runs",
         [](GameFixture& game) { game.System<PlayerInputSystem>().LockInput(); }},
        {"switched off in the store",
         [](GameFixture& game) { game.Prefs().SetInt(ProgressKeys::HintEnabled, 0); }},
        {"the play is won",
         [](GameFixture& game)
         {
             game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
             // A failed ASSERT here only leaves the lambda; the loop below goes on with its own
             // checks.
             ASSERT_TRUE(game.Settle());
             ASSERT_TRUE(game.Screen().PlayerWon());
         }},
    };
    for (const auto& c : cases)
    {
        GameFixture game;
        game.StartLevel(OneChain);
        // Four red tiles win this level.
        LevelData level = game.Screen().GetLevelData();
        // The level data is a copy, so the new goal takes effect only through the second
        // StartLevel.
        level.Goals = {{GoalType::CollectTiles, ColorTileType::Color1}};
        level.Goals[0].Amount = 4;
        game.StartLevel(level);
        ASSERT_TRUE(game.Settle());
        c.Arrange(game);
        // Well past the five seconds, so an empty hint is not just a late one.
        game.StepSeconds(8.0f);
        EXPECT_TRUE(game.System<HintSystem>().HintedCells().empty()) << c.Name;
    }
    // The counterpart to the cases above: with the setting on, the hint does come, so their empty
    // lists cannot be the work of a hint that never shows.
    GameFixture enabled;
    enabled.StartLevel(OneChain);
    enabled.Prefs().SetInt(ProgressKeys::HintEnabled, 1);
    enabled.StepSeconds(5.5f);
    EXPECT_FALSE(enabled.System<HintSystem>().HintedCells().empty()) << "switched on";
}

} // namespace
} // namespace Quillaby
