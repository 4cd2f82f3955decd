/*
 * Plays one fixed level twice, with the reduce-motion preference on and off, and compares what the
 * runs leave. Play builds a new drawn game for each run; the test then demands equal score,
 * frames, sounds and popups, and a different scale for the first popup.
 */
#include "core/GameState.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "ui/Popup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

// What a drawn play leaves: the same for calm and full motion.
struct PlayResult
{
    int Score;
    int SettleFrames;
    std::vector<std::string> Sounds;
    std::vector<std::string> Popups;
    // Horizontal scale one frame after the level starts, the one field expected to differ between
    // the runs.
    float FirstPopupScale;
};

PlayResult Play(bool reduced)
{
    Platform::InMemoryPrefs prefs;
    prefs.SetInt(ProgressKeys::ReduceMotion, reduced ? 1 : 0);
    HeadlessGame::Options options;
    options.Drawing = true;
    options.Prefs = &prefs;
    options.KeepLevelGoalsPopup = true;
    GameFixture game(options);
    game.StartLevel(
        {"c0 c0 c0 c0 c0 c0", "c1 c2 c3 c4 c1 c2", "c2 c3 c4 c1 c2 c3", "c0 c0 c0 c1 c3 c4"});
    // A single frame catches a popup that scales in before it reaches full size; a longer wait
    // would hide the difference.
    game.StepFrames(1);
    std::vector<Popup*> popups;
    game.Scene().FindObjectsOfType(popups);
    // With no popup open the scale is 0, which fails the calm run's check for 1.
    const float scale = popups.empty() ? 0 : popups.front()->GetTransform().LocalScale.X;
    game.CloseAllPopups();
    game.StepSeconds(1);
    game.ClearSounds();
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    int frames = 0;
    // The cap ends a board that doesn't settle. The count runs on into the second loop, so 2400 is
    // the limit for both moves together.
    while (!game.IsAtRest() && frames < 1200)
    {
        game.StepFrames(1);
        ++frames;
    }
    game.DragAcross({{0, 3}, {1, 3}, {2, 3}});
    while (!game.IsAtRest() && frames < 2400)
    {
        game.StepFrames(1);
        ++frames;
    }
    return {game.Screen().GetGameState()->Score, frames, game.SoundNames(), game.OpenedPopupNames(),
            scale};
}

TEST(ReduceMotion, PlaysTheSameRulesInTheSameTimeAndOpensPopupsWithoutAScalePop)
{
    const PlayResult calm = Play(true);
    const PlayResult full = Play(false);
    EXPECT_GT(full.Score, 0);
    EXPECT_EQ(calm.Score, full.Score);
    EXPECT_EQ(calm.SettleFrames, full.SettleFrames);
    EXPECT_EQ(calm.Sounds, full.Sounds);
    EXPECT_EQ(calm.Popups, full.Popups);
    EXPECT_FLOAT_EQ(calm.FirstPopupScale, 1) << "a calm popup only fades in";
    EXPECT_LT(full.FirstPopupScale, 1) << "a full one scales in";
}

} // namespace
} // namespace Quillaby
