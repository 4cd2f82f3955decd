#include "meta/SettingsPopup.h"

#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "platform/prefs/IPrefs.h"
#include "support/GameFixture.h"
#include "systems/HintSystem.h"
#include "ui/AnimatedButton.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

// The settings of the home screen open and their "Hints" switch pressed, as a
// player's finger would.
void FlipHints(GameFixture& game)
{
    game.App().LoadScene(ScreenScenes::HomeSceneName);
    game.StepFrames(2);
    ASSERT_TRUE(game.Press("Settings"));
    game.StepSeconds(1.0f);
    ASSERT_TRUE(game.Press("HintsSwitch"));
    game.StepSeconds(AnimatedButton::ActionDelay + AnimatedButton::BlockSeconds);
}

// A board with one chain and nothing else to do: a stuck player's board.
bool ShowsAHint(GameFixture& game)
{
    game.StartLevel({"c0 c0 c0 c1", "c2 c3 c2 c3", "c4 c1 c4 c1"});
    game.StepSeconds(HintSystem::HintDelaySeconds + 1.0f);
    return !game.System<HintSystem>().HintedCells().empty();
}

TEST(SettingsPopupTest, TheHintsSwitchStoresItsPositionAndTheBoardFollowsIt)
{
    GameFixture game;
    ASSERT_FALSE(game.Prefs().HasKey(ProgressKeys::HintEnabled));
    ASSERT_TRUE(ShowsAHint(game)) << "on while never switched";

    FlipHints(game);
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::HintEnabled), 0);
    EXPECT_FALSE(ShowsAHint(game));

    FlipHints(game);
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::HintEnabled), 1);
    EXPECT_TRUE(ShowsAHint(game));
}

} // namespace
} // namespace Quillaby
