#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiLayoutPass.h"
#include "platform/gui/UiNode.h"
#include "platform/gui/UiSystem.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Translation.h"
#include "support/GameFixture.h"
#include "support/RectChecks.h"
#include "ui/Popup.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Gui::Label;
using Platform::Gui::UiRect;

struct WindowSize
{
    int Width;
    int Height;
};

// A label as drawn: its box, where its text went and the popup (or screen) it is part of.
struct DrawnText
{
    std::string Text;
    UiRect Box;
    UiRect Drawn;
    const Platform::GameObject* Layer;
};

const Platform::GameObject* LayerOf(const Platform::GameObject& object)
{
    const Platform::GameObject* layer = &object;
    for (const Platform::GameObject* at = &object; at; at = at->Parent())
    {
        layer = at;
        if (at->GetComponent<Popup>())
            return at;
    }
    return layer;
}

// Text may reach a pixel past its box: the outline's anti-aliasing.
bool Inside(const UiRect& inner, const UiRect& outer)
{
    return RectChecks::Inside(inner, outer, 1.5f);
}

bool Overlap(const UiRect& a, const UiRect& b)
{
    return RectChecks::Overlap(a, b, 1.5f);
}

using RectChecks::Describe;

class TextFit : public testing::TestWithParam<std::tuple<std::string, WindowSize, int>>
{
protected:
    TextFit()
    {
        Platform::UseTranslations(QUILLABY_LOCALE_DIR);
        Platform::SetLanguage(std::get<0>(GetParam()));
        HeadlessGame::Options options;
        options.Drawing = true;
        options.ScreenWidth = std::get<1>(GetParam()).Width;
        options.ScreenHeight = std::get<1>(GetParam()).Height;
        prefs.SetInt(ProgressKeys::TextSize, std::get<2>(GetParam()));
        options.Prefs = &prefs;
        game = std::make_unique<GameFixture>(options);
    }

    ~TextFit() override { Platform::SetLanguage("en"); }

    // Every text on screen now, drawn this frame and not faded out.
    std::vector<DrawnText> Texts()
    {
        game->StepFrames(1);
        std::vector<DrawnText> found;
        const UiRect window{
            {0, 0}, {float(std::get<1>(GetParam()).Width), float(std::get<1>(GetParam()).Height)}};
        for (const auto& node : game->FreshUi().LayoutPass().Nodes())
        {
            const auto* label = dynamic_cast<const Label*>(node.Target);
            if (!label || label->Text().empty() || node.Alpha < 0.5f ||
                !label->GetGameObject().ActiveInHierarchy())
                continue;
            const UiRect visible = node.Clip ? node.Clip->Intersect(window) : window;
            // A label scrolled out of its view, either way, is not on screen.
            const UiRect seen = visible.Intersect(node.Screen);
            if (seen.Size.X < node.Screen.Size.X - 1 || seen.Size.Y < node.Screen.Size.Y - 1)
                continue;
            found.push_back(
                {label->Text(), node.Screen, label->DrawnRect(), LayerOf(label->GetGameObject())});
        }
        return found;
    }

    void ExpectFitting(const std::string& where)
    {
        const std::vector<DrawnText> texts = Texts();
        EXPECT_FALSE(texts.empty()) << where;
        for (std::size_t i = 0; i < texts.size(); ++i)
        {
            const DrawnText& a = texts[i];
            EXPECT_TRUE(Inside(a.Drawn, a.Box))
                << where << ": \"" << a.Text << "\" " << Describe(a.Drawn) << " overflows its box "
                << Describe(a.Box);
            for (std::size_t j = i + 1; j < texts.size(); ++j)
            {
                const DrawnText& b = texts[j];
                // A text drawn twice over itself is one text with a border.
                if (a.Layer != b.Layer || a.Text == b.Text)
                    continue;
                EXPECT_FALSE(Overlap(a.Drawn, b.Drawn))
                    << where << ": \"" << a.Text << "\" " << Describe(a.Drawn) << " overlaps \""
                    << b.Text << "\" " << Describe(b.Drawn);
            }
        }
    }

    void Open(const char* scene)
    {
        game->App().LoadScene(scene);
        game->StepSeconds(1);
    }

    void PressAndSettle(const std::string& name)
    {
        ASSERT_TRUE(game->Press(name)) << name;
        game->StepSeconds(1);
    }

    Platform::InMemoryPrefs prefs;
    std::unique_ptr<GameFixture> game;
};

TEST_P(TextFit, TheHomeScreenAndItsSettings)
{
    Open(ScreenScenes::HomeSceneName);
    ExpectFitting("home");
    PressAndSettle("Settings");
    ExpectFitting("settings");
    PressAndSettle("ResetProgress");
    ExpectFitting("reset confirmation");
    PressAndSettle("Accept");
    ExpectFitting("settings after the reset");
}

TEST_P(TextFit, TheMapAndItsPopups)
{
    Open(ScreenScenes::MapSceneName);
    ExpectFitting("map");
    for (const char* opener : {"Level1", "Lives", "Coins"})
    {
        PressAndSettle(opener);
        ExpectFitting(opener);
        game->CloseAllPopups();
        game->StepSeconds(1);
    }
}

TEST_P(TextFit, TheGameScreenAndItsPopups)
{
    game->StartLevelNumber(1);
    game->StepFrames(1);
    ExpectFitting("goals");
    game->CloseAllPopups();
    game->StepSeconds(1);
    ExpectFitting("game");
    PressAndSettle("Pause");
    ExpectFitting("pause");
    PressAndSettle("Restart");
    ExpectFitting("restart confirmation");
}

const WindowSize Sizes[] = {{600, 800}, {1280, 720}};

// Text sizes 0 (normal) and 2 (larger).
INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         testing::Combine(testing::Values("en", "de", "es", "fr", "it", "nl", "pl",
                                                          "pt_BR", "ru"),
                                          testing::ValuesIn(Sizes), testing::Values(0, 2)),
                         [](const testing::TestParamInfo<TextFit::ParamType>& info)
                         {
                             return std::get<0>(info.param) + "_" +
                                    std::to_string(std::get<1>(info.param).Width) + "x" +
                                    std::to_string(std::get<1>(info.param).Height) + "_text" +
                                    std::to_string(std::get<2>(info.param));
                         });

} // namespace
} // namespace Quillaby
