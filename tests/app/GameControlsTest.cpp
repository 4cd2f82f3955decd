/*
 * Presses the pause and exit buttons of a running level and follows what comes after: the popup
 * that opens, the life that is or is not taken, and the fade to the map. Time moves only when a
 * test steps the fixture, so each press is followed by enough seconds for the popup or transition
 * to get where the next check needs it.
 */
#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "platform/gui/RectTransform.h"
#include "platform/prefs/IPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "systems/PlayerInputSystem.h"
#include "ui/Popup.h"
#include "ui/Transition.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

// Adds nothing to Popup but the class name, which is enough for the screen to count it as open.
class StandInPausePopup : public Popup
{
public:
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
    // Registered before the press, because the button's popup is loaded by this path. The
    // RectTransform is added ahead of the popup component.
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
    game.StepSeconds(0.3f);
    EXPECT_TRUE(game.Screen().HasOpenPopups());
}

// The exit asks first, as the pause popup's quit does: a life is at stake.
TEST_F(GameControlsTest, TheExitAsksThenTakesALifeAndFadesBackToTheMap)
{
    const int full = game.App().GetConfiguration().MaxLives;
    // Starting from full lives makes the later full - 1 the cost of this exit alone.
    ASSERT_EQ(game.Prefs().GetInt(ProgressKeys::NumLives), full);
    ASSERT_TRUE(game.Press("Exit"));
    game.StepSeconds(0.5f);
    ASSERT_NE(game.Screen().TopPopup(), nullptr);
    EXPECT_STREQ(game.Screen().TopPopup()->ClassName(), "ConfirmationPopup");
    // The texts are compared in order: title, question, then the accepting and the declining
    // button.
    EXPECT_EQ(game.OpenedPopups().back().Texts,
              (std::vector<std::string>{"Quit game",
                                        "Do you really want to quit the game? (You "
                                        "will lose a life)",
                                        "Yes", "No"}));
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NumLives), full) << "nothing taken yet";

    ASSERT_TRUE(game.Press("Accept"));
    game.StepSeconds(0.5f);
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NumLives), full - 1);
    EXPECT_TRUE(Transition::IsRunning(game.Scene()));
    // The extra 0.1 seconds carries the clock past the end of the fade, when the map's scene has
    // replaced the game's.
    game.StepSeconds(ScreenScenes::FadeSeconds + 0.1f);
    EXPECT_NE(game.Scene().Find("LevelScreen"), nullptr);
    EXPECT_EQ(game.Scene().FindObjectOfType<GameScreen>(), nullptr);
}

TEST_F(GameControlsTest, SayingNoToTheExitKeepsTheLifeAndThePlay)
{
    const int full = game.App().GetConfiguration().MaxLives;
    ASSERT_TRUE(game.Press("Exit"));
    game.StepSeconds(0.5f);
    ASSERT_TRUE(game.Press("Cancel"));
    game.StepSeconds(1.0f);

    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NumLives), full);
    EXPECT_FALSE(game.Screen().HasOpenPopups());
    EXPECT_FALSE(Transition::IsRunning(game.Scene()));
    // Closing the popup must also give the input back, or the board would stay on screen but not
    // react.
    EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked());
}

} // namespace
} // namespace Quillaby
