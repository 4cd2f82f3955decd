#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "platform/anim/MotionSettings.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiSystem.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/util/Translation.h"
#include "support/GameFixture.h"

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
        ASSERT_TRUE(game.Press(name)) << name;
        game.StepSeconds(1);
    }

    bool Shows(const std::string& text)
    {
        std::vector<Platform::Gui::Label*> labels;
        game.Scene().FindObjectsOfType(labels);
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
    Press("Settings");
    EXPECT_TRUE(Shows("Deutsch"));
    Press("Language");
    EXPECT_EQ(game.Prefs().GetString(ProgressKeys::Language), "es");
    for (int step = 0; step < 7; ++step)
    {
        Press("Settings");
        Press("Language");
    }
    EXPECT_EQ(game.Prefs().GetString(ProgressKeys::Language), "en") << "round to English again";
    EXPECT_TRUE(Shows("Play"));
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
        stored = (stored + 1) % 3;
        EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::TextSize), stored);
        EXPECT_FLOAT_EQ(ui.TextScale(), scale);
        EXPECT_TRUE(Shows(name)) << name;
    }
}

TEST_F(SettingsRows, TheReduceMotionSwitchIsStoredAndCalmsTheEffects)
{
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

} // namespace
} // namespace Quillaby
