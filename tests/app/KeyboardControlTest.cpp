/*
 * Drives the headless game by keys alone and checks what the player would see: the focused button,
 * the top popup, the board cursor, the moves left or the scene. Most checks are table rows, each
 * with a setup, a list of keys and an expectation, run on a new game. One table covers single keys
 * on the home, map and game screens; the other walks Tab through the buttons of popups. A separate
 * test plays a level from the first key to the win and back to the map.
 */
#include "app/KeyboardControl.h"

#include "app/ScreenScenes.h"
#include "game/GameScreen.h"
#include "platform/input/FrameInput.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "systems/PlayerInputSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScreen.h"
#include "ui/Popup.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Input::Key;

constexpr const char* ThreeColor1 = R"({"Type": "CollectTiles", "ColorTileType": 0, "Amount": 3})";
constexpr const char* FarColor6 = R"({"Type": "CollectTiles", "ColorTileType": 5, "Amount": 99})";

// The headless game driven by keys only: each key is followed by the time a
// button needs to act and unblock, as a player's next key would be.
class Keyboard : public GameFixture
{
public:
    void Keys(const std::vector<Key>& keys)
    {
        for (const Key key : keys)
        {
            PressKey(key);
            // Without this wait a second key could arrive while the pressed button still blocks
            // input.
            StepSeconds(AnimatedButton::BlockSeconds);
        }
    }

    void Open(const char* scene)
    {
        App().LoadScene(scene);
        StepFrames(5);
    }

    // Level 1 with a row of five Color1 tiles on top (see TopRowBoard).
    void Play(const char* goals)
    {
        // The level allows 10 moves, the number that the cases below expect to find unspent when
        // nothing was played.
        LevelSketch level{TopRowBoard(), 10, goals};
        StartLevel(PlayLevel(level));
    }

    // Dereferences the result at once, so a scene holding a BaseScreen must be open.
    BaseScreen& Base() { return *Scene().FindObjectOfType<BaseScreen>(); }
    std::string TopPopup()
    {
        const Popup* top = Base().TopPopup();
        // An empty string stands for no popup, which lets the cases compare against "".
        return top ? top->ClassName() : "";
    }
    std::string Focus() { return App().GetKeyboard().FocusName(); }
    int Moves() { return System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(); }
};

// One row of the key table. Setup opens a screen, Keys are then pressed in order, and Check looks
// at the result. Both functions are plain pointers, so a lambda used here cannot capture anything.
struct KeyCase
{
    const char* Name;
    void (*Setup)(Keyboard&);
    std::vector<Key> Keys;
    void (*Check)(Keyboard&);
};

void OnHome(Keyboard& game)
{
    game.Open(ScreenScenes::HomeSceneName);
}

void OnMap(Keyboard& game)
{
    // The level is written before the map scene loads, so the map opens with it in place.
    game.WriteLevel(1, SmallLevel(1));
    game.Open(ScreenScenes::MapSceneName);
}

// A scene change plays its transition first.
std::string SceneAfterTransition(Keyboard& game)
{
    game.StepSeconds(2);
    return game.Scene().Name();
}

void InPlay(Keyboard& game)
{
    // The goal of 99 tiles is far beyond what the few keys of a case can collect, so the level
    // does not end under the test.
    game.Play(FarColor6);
}

class EachKey : public testing::TestWithParam<KeyCase>
{
};

// One row per key and screen: what the player sees after pressing it.
TEST_P(EachKey, DoesWhatItMeansOnItsScreen)
{
    Keyboard game;
    GetParam().Setup(game);
    game.Keys(GetParam().Keys);
    GetParam().Check(game);
}

// Name becomes part of the test's name, so it must be unique in the table and hold only letters,
// digits and underscores. On the home screen the first Tab lands on "Settings" and the second on
// "Play", which is why two Tabs and Space lead to the map.
const KeyCase KeyCases[] = {
    {"HomeEscAsksBeforeQuitting",
     OnHome,
     {Key::Escape},
     [](Keyboard& game)
     {
         EXPECT_EQ(game.TopPopup(), "ConfirmationPopup");
         EXPECT_EQ(game.OpenedPopups().back().Texts,
                   (std::vector<std::string>{KeyboardControl::QuitTitle,
                                             KeyboardControl::QuitQuestion, "Yes", "No"}));
         EXPECT_FALSE(game.App().GetInput().QuitRequested());
     }},
    {"HomeEscTwiceStays",
     OnHome,
     {Key::Escape, Key::Escape},
     [](Keyboard& game)
     {
         // The second Escape answers the question by closing it; it neither quits nor opens
         // another.
         EXPECT_EQ(game.TopPopup(), "");
         EXPECT_EQ(game.Scene().Name(), ScreenScenes::HomeSceneName);
         EXPECT_FALSE(game.App().GetInput().QuitRequested());
     }},
    {"HomeEscThenYesQuits",
     OnHome,
     {Key::Escape, Key::Tab, Key::Return},
     [](Keyboard& game) { EXPECT_TRUE(game.App().GetInput().QuitRequested()); }},
    {"HomeTabFocusesTheTopButton",
     OnHome,
     {Key::Tab},
     [](Keyboard& game) { EXPECT_EQ(game.Focus(), "Settings"); }},
    {"HomeShiftTabFocusesTheLast",
     OnHome,
     {Key::BackTab},
     [](Keyboard& game) { EXPECT_EQ(game.Focus(), "Sound"); }},
    {"HomeArrowsWalkBothWays",
     OnHome,
     {Key::Down, Key::Down, Key::Right, Key::Up},
     [](Keyboard& game) { EXPECT_EQ(game.Focus(), "Play"); }},
    {"HomeFirstEnterOnlyShowsTheFocus",
     OnHome,
     {Key::Return},
     [](Keyboard& game)
     {
         // With nothing focused yet, Enter only gives the top button the focus. Had it pressed the
         // button as well, the settings popup would be open.
         EXPECT_EQ(game.Focus(), "Settings");
         EXPECT_EQ(game.TopPopup(), "");
     }},
    {"HomeEnterPressesTheFocus",
     OnHome,
     {Key::Tab, Key::Tab, Key::Space},
     [](Keyboard& game) { EXPECT_EQ(SceneAfterTransition(game), ScreenScenes::MapSceneName); }},
    {"MapEscGoesHome",
     OnMap,
     {Key::Escape},
     [](Keyboard& game) { EXPECT_EQ(SceneAfterTransition(game), ScreenScenes::HomeSceneName); }},
    {"MapTabSkipsLockedLevels",
     OnMap,
     {Key::BackTab},
     [](Keyboard& game) { EXPECT_EQ(game.Focus(), "Level1"); }},
    {"MapEnterOnALevelAsksToPlayIt",
     OnMap,
     {Key::BackTab, Key::Return},
     [](Keyboard& game) { EXPECT_EQ(game.TopPopup(), "StartGamePopup"); }},
    {"PlayEscPauses",
     InPlay,
     {Key::Escape},
     [](Keyboard& game) { EXPECT_EQ(game.TopPopup(), "PausePopup"); }},
    {"PlayStartPauses",
     InPlay,
     {Key::Pause},
     [](Keyboard& game) { EXPECT_EQ(game.TopPopup(), "PausePopup"); }},
    {"PauseEscResumes",
     InPlay,
     {Key::Escape, Key::Escape},
     [](Keyboard& game)
     {
         EXPECT_EQ(game.TopPopup(), "");
         EXPECT_EQ(game.Scene().Name(), ScreenScenes::GameSceneName);
     }},
    {"PlayFirstArrowShowsTheCursorAtTheMiddle",
     InPlay,
     {Key::Right},
     [](Keyboard& game) {
         EXPECT_EQ(game.App().GetKeyboard().Cursor(), (BoardCell{2, 2}));
     }},
    {"PlayArrowsAndKeypadMoveTheCursor",
     InPlay,
     {Key::Up, Key::Right, Key::DownLeft, Key::DownLeft},
     [](Keyboard& game) {
         // Up only shows the cursor at {2, 2}. Right then moves it to {3, 2}, the first DownLeft
         // to {2, 3} and the second to {1, 4}.
         EXPECT_EQ(game.App().GetKeyboard().Cursor(), (BoardCell{1, 4}));
     }},
    {"PlayTheCursorStaysOnTheBoard",
     InPlay,
     {Key::Up, Key::UpLeft, Key::UpLeft, Key::UpLeft},
     [](Keyboard& game) {
         // After Up shows the cursor at {2, 2}, two UpLeft steps reach {0, 0}, and the third must
         // leave it there.
         EXPECT_EQ(game.App().GetKeyboard().Cursor(), (BoardCell{0, 0}));
     }},
    {"PlayEscDropsAHeldChain",
     InPlay,
     {Key::UpLeft, Key::UpLeft, Key::UpLeft, Key::Space, Key::Right, Key::Right, Key::Escape},
     [](Keyboard& game)
     {
         // The first UpLeft shows the cursor and the next two take it to {0, 0}. Space starts a
         // chain there and two Rights make it three tiles long, enough to play. Escape must drop
         // it without spending a move, and must not open the pause popup as well.
         ASSERT_TRUE(game.Settle());
         EXPECT_EQ(game.Moves(), 10);
         EXPECT_EQ(game.TopPopup(), "");
         EXPECT_FALSE(game.App().GetKeyboard().HoldsChain());
     }},
    {"PlayAStepBackShortensTheChain",
     InPlay,
     {Key::UpLeft, Key::UpLeft, Key::UpLeft, Key::Space, Key::Right, Key::Right, Key::Left,
      Key::Space},
     [](Keyboard& game)
     {
         // Two tiles are no chain: nothing is played.
         ASSERT_TRUE(game.Settle());
         // The chain grows to three tiles, Left takes the last one off, and Space lets go of the
         // remaining two.
         EXPECT_EQ(game.Moves(), 10);
     }},
};

INSTANTIATE_TEST_SUITE_P(Screens, EachKey, testing::ValuesIn(KeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info)
                         { return std::string(info.param.Name); });

TEST(KeyboardPlay, WinsALevelAndGoesBackToTheMapByKeysAlone)
{
    Keyboard game;
    game.Play(ThreeColor1);
    // Three UpLeft keys bring the cursor to {0, 0}; Space, two Rights and Space then play the
    // first three Color1 tiles of the top row, exactly the amount of the goal.
    game.Keys(
        {Key::UpLeft, Key::UpLeft, Key::UpLeft, Key::Space, Key::Right, Key::Right, Key::Space});
    // Waits frame by frame for the win, at most 240 frames, so a level that is not won fails
    // instead of hanging.
    for (int frame = 0; frame < 240 && !game.Screen().PlayerWon(); ++frame)
        game.StepFrames(1);
    ASSERT_TRUE(game.Screen().PlayerWon());
    ASSERT_TRUE(game.Settle());
    game.StepSeconds(2);
    ASSERT_EQ(game.TopPopup(), "WinPopup");

    game.Keys({Key::Escape});
    EXPECT_EQ(SceneAfterTransition(game), ScreenScenes::MapSceneName);
}

// One popup to walk through: Opening holds the keys that bring it up from the screen of Setup,
// Popup is the class name expected on top, and Order lists its buttons as Tab should visit them.
struct FocusCase
{
    const char* Name;
    void (*Setup)(Keyboard&);
    std::vector<Key> Opening;
    const char* Popup;
    std::vector<std::string> Order;
};

class PopupFocus : public testing::TestWithParam<FocusCase>
{
};

// Tab walks a popup's own buttons in reading order and wraps; Shift+Tab
// walks back; nothing under the popup takes the focus.
TEST_P(PopupFocus, WalksThePopupsButtonsInReadingOrder)
{
    const FocusCase& c = GetParam();
    Keyboard game;
    c.Setup(game);
    game.Keys(c.Opening);
    game.StepSeconds(1);
    ASSERT_EQ(game.TopPopup(), c.Popup);
    std::vector<std::string> forth;
    // Presses Tab once more than there are buttons, to see the focus wrap. For the quit question
    // that gives Accept, Cancel, Accept.
    for (std::size_t i = 0; i <= c.Order.size(); ++i)
    {
        game.Keys({Key::Tab});
        forth.push_back(game.Focus());
    }
    std::vector<std::string> expected = c.Order;
    expected.push_back(c.Order.front());
    EXPECT_EQ(forth, expected);
    // The focus is back on the first button here, so one step backwards must wrap to the last.
    game.Keys({Key::BackTab});
    EXPECT_EQ(game.Focus(), c.Order.back());
}

// Order must not be empty, since the test reads its first and last entries.
const FocusCase FocusCases[] = {
    {"Quit", OnHome, {Key::Escape}, "ConfirmationPopup", {"Accept", "Cancel"}},
    {"Settings",
     OnHome,
     {Key::Tab, Key::Return},
     "SettingsPopup",
     {"Close", "SoundSwitch", "MusicSwitch", "HintsSwitch", "ResetProgress"}},
    {"StartGame", OnMap, {Key::BackTab, Key::Return}, "StartGamePopup", {"Close", "Play"}},
    {"Pause",
     InPlay,
     {Key::Escape},
     "PausePopup",
     {"Continue", "Restart", "Quit", "Music", "Sound"}},
};

INSTANTIATE_TEST_SUITE_P(Popups, PopupFocus, testing::ValuesIn(FocusCases),
                         [](const testing::TestParamInfo<FocusCase>& info)
                         { return std::string(info.param.Name); });

} // namespace
} // namespace Quillaby
