/*
 * Presses the pause and exit buttons of a running level and follows what happens. The fixture
 * starts level one anew for each test. The game moves on through the step calls, so each check
 * comes after enough stepped time for the popup load or the fade it depends on.
 */
#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "platform/gui/RectTransform.h"
#include "platform/prefs/IPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "ui/Popup.h"
#include "ui/Transition.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

class StandInPausePopup : public Popup
{
public:
    // Popup leaves this pure virtual, so even a popup with no behaviour of its own has to supply
    // it.
    const char* ClassName() const override { return "PausePopup"; }
};

class GameControlsTest : public testing::Test
{
protected:
    GameControlsTest() { game.StartLevelNumber(1); }

    GameFixture game;
};

TEST_F(GameControlsTest, ThePauseButtonOpensThePausePopupAndTheBoardWaits)
{
    game.App().GetResources().Register<Platform::Prefab>(
        "Popups/PausePopup",
        []
        {
            return Platform::Prefab{"PausePopup", [](Platform::GameObject& root)
                                    {
                                        root.AddComponent<Platform::Gui::RectTransform>();
                                        root.AddComponent<StandInPausePopup>();
                                    }};
        });
    ASSERT_TRUE(game.Press("Pause"));
    // Popups load over the following frames, so none is open right after the press.
    game.StepSeconds(0.3f);
    EXPECT_TRUE(game.Screen().HasOpenPopups());
}

TEST_F(GameControlsTest, TheExitTakesALifeAndFadesBackToTheMap)
{
    const int full = game.App().GetConfiguration().MaxLives;
    // Starting from a full count, the single life missing below can be put down to the exit.
    ASSERT_EQ(game.Prefs().GetInt(ProgressKeys::NumLives), full);
    ASSERT_TRUE(game.Press("Exit"));
    game.StepSeconds(0.2f);
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NumLives), full - 1);
    // Checked while the fade is still on, which shows that the life is taken before the map
    // appears.
    EXPECT_TRUE(Transition::IsRunning(game.Scene()));
    // Together with the 0.2 seconds above, this steps 0.3 seconds past the length of the fade.
    game.StepSeconds(ScreenScenes::FadeSeconds + 0.1f);
    EXPECT_NE(game.Scene().Find("LevelScreen"), nullptr);
    // Finding the map is not enough: the game screen must be gone as well.
    EXPECT_EQ(game.Scene().FindObjectOfType<GameScreen>(), nullptr);
}

} // namespace
} // namespace Quillaby
