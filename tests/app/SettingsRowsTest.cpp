/*
 * Works the settings popup on the home screen and checks that the language, text size and reduced
 * motion rows store a choice and apply it at once. The fixture's constructor opens the popup; its
 * helpers press a button or key, let a second pass, and read what is shown, focused or on top. The
 * language belongs to the whole process, not to one game, so it is set to English before the scene
 * loads and again at the end.
 */
#include "app/KeyboardControl.h"
#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "platform/anim/MotionSettings.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiSystem.h"
#include "platform/input/Key.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/util/Translation.h"
#include "support/GameFixture.h"
#include "ui/BaseScreen.h"
#include "ui/Popup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

class SettingsRows : public testing::Test
{
protected:
    SettingsRows()
    {
        Platform::UseTranslations(QUILLABY_LOCALE_DIR);
        Platform::SetLanguage("en");
        game.App().LoadScene(ScreenScenes::HomeSceneName);
        game.StepSeconds(1);
        Press("Settings");
    }

    ~SettingsRows() override { Platform::SetLanguage("en"); }

    void Press(const std::string& name)
    {
        // A press that fails is reported here and skips the wait, but the calling test still runs
        // on, since ASSERT leaves only this helper.
        ASSERT_TRUE(game.Press(name)) << name;
        game.StepSeconds(1);
    }

    void Key(Platform::Input::Key key)
    {
        game.PressKey(key);
        game.StepSeconds(1);
    }

    std::string Focus() { return game.App().GetKeyboard().FocusName(); }

    std::string TopPopup()
    {
        // Needs a scene with a BaseScreen in it; with no popup open the answer is an empty string.
        const Popup* top = game.Scene().FindObjectOfType<BaseScreen>()->TopPopup();
        return top ? top->ClassName() : "";
    }

    bool Shows(const std::string& text)
    {
        std::vector<Platform::Gui::Label*> labels;
        game.Scene().FindObjectsOfType(labels);
        // The whole text must match, and a label under an inactive parent doesn't count as shown.
        for (const auto* label : labels)
            if (label->Text() == text && label->GetGameObject().ActiveInHierarchy())
                return true;
        return false;
    }

    GameFixture game;
};

TEST_F(SettingsRows, TheLanguageRowStepsThroughTheLanguagesStoredAndShownAtOnce)
{
    EXPECT_TRUE(Shows("English"));
    Press("Language");
    EXPECT_EQ(game.Prefs().GetString(ProgressKeys::Language), "de");
    EXPECT_EQ(Platform::CurrentLanguage(), "de");
    EXPECT_TRUE(Shows("Spielen")) << "the home screen is built again in German";
    EXPECT_FALSE(Shows("Play"));
    EXPECT_EQ(TopPopup(), "SettingsPopup") << "the settings stay open for the next press";
    EXPECT_TRUE(Shows("Deutsch"));
    Press("Language");
    EXPECT_EQ(game.Prefs().GetString(ProgressKeys::Language), "es");
    // Two presses led from en over de to es, and seven more close the circle, so the row steps
    // through nine languages. A language added or removed changes this count.
    for (int step = 0; step < 7; ++step)
        Press("Language");
    EXPECT_EQ(game.Prefs().GetString(ProgressKeys::Language), "en") << "round to English again";
    EXPECT_TRUE(Shows("Play"));
    EXPECT_EQ(TopPopup(), "SettingsPopup");
}

TEST_F(SettingsRows, TheKeyboardFocusStaysOnTheLanguageRowOverTheRebuild)
{
    // The limit of eight keeps the loop from running on when Tab can't reach the row; the ASSERT
    // below then reports it.
    for (int step = 0; step < 8 && Focus() != "Language"; ++step)
        Key(Platform::Input::Key::Tab);
    ASSERT_EQ(Focus(), "Language");
    const char* expected[] = {"de", "es", "fr"};
    for (const char* language : expected)
    {
        // Return acts on the focused row, so each step also relies on the focus having outlived
        // the rebuild before it.
        Key(Platform::Input::Key::Return);
        EXPECT_EQ(Platform::CurrentLanguage(), language);
        EXPECT_EQ(TopPopup(), "SettingsPopup");
        EXPECT_EQ(Focus(), "Language") << language;
    }
    ASSERT_TRUE(game.Press("Close"));
    game.StepSeconds(1);
    // With the popup gone this key must not reach the language row, or the language would move on
    // from fr.
    Key(Platform::Input::Key::Return);
    EXPECT_EQ(Platform::CurrentLanguage(), "fr") << "a closed popup takes its focus with it";
}

TEST_F(SettingsRows, TheTextSizeRowGrowsEveryLabelAndComesRound)
{
    auto& ui = game.Scene().GetServices().Get<Platform::Gui::UiSystem>();
    EXPECT_TRUE(Shows("Normal"));
    const std::pair<float, const char*> steps[] = {
        {1.2f, "Large"}, {1.4f, "Larger"}, {1, "Normal"}};
    int stored = 0;
    for (const auto& [scale, name] : steps)
    {
        Press("TextSize");
        // Runs 1, 2, 0 in step with the table: Large, Larger, then Normal again.
        stored = (stored + 1) % 3;
        EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::TextSize), stored);
        EXPECT_FLOAT_EQ(ui.TextScale(), scale);
        EXPECT_TRUE(Shows(name)) << name;
    }
}

TEST_F(SettingsRows, TheReduceMotionSwitchIsStoredAndCalmsTheEffects)
{
    // The same object is read after each press, so the switch has to change the settings the scene
    // already uses, not just the stored value.
    const auto* motion = game.Scene().GetServices().Find<Platform::Anim::MotionSettings>();
    ASSERT_NE(motion, nullptr);
    EXPECT_FALSE(motion->Reduced);
    Press("ReduceMotionSwitch");
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::ReduceMotion), 1);
    EXPECT_TRUE(motion->Reduced);
    Press("ReduceMotionSwitch");
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::ReduceMotion), 0);
    EXPECT_FALSE(motion->Reduced);
}

// Drawn in every language, the row captions share one font size and one left
// edge: the first language's long caption no longer shrinks alone.
TEST(SettingsCaptions, ShareOneSizeAndOneLeftEdgeInEveryLanguage)
{
    Platform::UseTranslations(QUILLABY_LOCALE_DIR);
    Platform::SetLanguage("en");
    HeadlessGame::Options options;
    // Drawing is on because the test reads the size and place at which the captions were drawn.
    options.Drawing = true;
    GameFixture game(options);
    game.App().LoadScene(ScreenScenes::HomeSceneName);
    game.StepSeconds(1);
    ASSERT_TRUE(game.Press("Settings"));
    const char* rows[] = {"Sound", "Music", "Hints", "Language", "TextSize", "ReduceMotion"};
    for (const std::string& language : Platform::AvailableLanguages())
    {
        // Waiting at the start of the round lets the screen rebuilt by the last press be drawn
        // before its captions are read.
        game.StepSeconds(1);
        // The loop never sets the language itself: the press at the end of each round does, so the
        // row must follow the order of AvailableLanguages, starting from en.
        ASSERT_EQ(Platform::CurrentLanguage(), language);
        std::vector<const Platform::Gui::Label*> captions;
        for (const std::string row : rows)
        {
            // Found anew in each round, because a change of language builds the screen again and
            // replaces its labels.
            const Platform::GameObject* found = game.Scene().Find(row + "Label");
            ASSERT_NE(found, nullptr) << row;
            captions.push_back(found->GetComponent<Platform::Gui::Label>());
            ASSERT_GT(captions.back()->DrawnPixelSize(), 0) << row;
        }
        for (const Platform::Gui::Label* caption : captions)
        {
            EXPECT_EQ(caption->DrawnPixelSize(), captions.front()->DrawnPixelSize())
                << language << ": \"" << caption->Text() << "\"";
            EXPECT_NEAR(caption->DrawnRect().Min.X, captions.front()->DrawnRect().Min.X, 1)
                << language << ": \"" << caption->Text() << "\"";
        }
        ASSERT_TRUE(game.Press("Language"));
    }
    // The language outlives this game, so it is put back for the tests that follow.
    Platform::SetLanguage("en");
}

} // namespace
} // namespace Quillaby
