#include "app/EditorBotPanel.h"
#include "app/EditorScene.h"
#include "app/ScreenScenes.h"
#include "core/EnumNames.h"
#include "core/PowerupType.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "platform/gui/Label.h"
#include "platform/gui/TextEffect.h"
#include "platform/gui/UiLayoutPass.h"
#include "platform/gui/UiNode.h"
#include "platform/gui/UiSystem.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/render/Image.h"
#include "platform/render/PngFile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/util/Translation.h"
#include "support/GameFixture.h"
#include "support/RectChecks.h"
#include "support/TempFolder.h"
#include "ui/Popup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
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
    int PixelSize;
    Platform::Render::Color Ink;
    bool Outlined;
};

// From this window width on, a landscape window has room for text a player reads with ease.
constexpr int ReadableFromWidth = 1280;
constexpr int ReadablePixels = 16;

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

// WCAG's relative luminance of an sRGB colour.
double Luminance(double r, double g, double b)
{
    const auto linear = [](double c)
    { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double ContrastRatio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// WCAG AA for body text.
constexpr double LeastContrast = 4.5;

// The median luminance of the band of pixels 2 to 5 px outside `rect`: what
// the text is read against.
double Surroundings(const Platform::Render::Image& frame, const UiRect& rect)
{
    std::vector<double> band;
    const int x0 = int(rect.Min.X), y0 = int(rect.Min.Y);
    const int x1 = int(rect.Max().X), y1 = int(rect.Max().Y);
    for (int y = y0 - 5; y <= y1 + 5; ++y)
        for (int x = x0 - 5; x <= x1 + 5; ++x)
        {
            const bool outside = x < x0 - 2 || x > x1 + 2 || y < y0 - 2 || y > y1 + 2;
            if (!outside || x < 0 || y < 0 || x >= frame.Width || y >= frame.Height)
                continue;
            const std::uint8_t* p = frame.PixelAt(x, y);
            band.push_back(Luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0));
        }
    if (band.empty())
        return 0;
    std::nth_element(band.begin(), band.begin() + std::ptrdiff_t(band.size() / 2), band.end());
    return band[band.size() / 2];
}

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
        // Drawing every frame was nearly all of a case's time; only the
        // frames looked at are drawn, each showing all that changed before it.
        game->SetDrawing(false);
    }

    ~TextFit() override { Platform::SetLanguage("en"); }

    // Every text on screen now, drawn this frame and not faded out.
    std::vector<DrawnText> Texts()
    {
        game->SetDrawing(true);
        game->StepFrames(1);
        game->SetDrawing(false);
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
            found.push_back({label->Text(), node.Screen, label->DrawnRect(),
                             LayerOf(label->GetGameObject()), label->DrawnPixelSize(), label->Tint,
                             label->Effect == Platform::Gui::TextEffect::Outline});
        }
        return found;
    }

    void ExpectFitting(const std::string& where)
    {
        const std::vector<DrawnText> texts = Texts();
        EXPECT_FALSE(texts.empty()) << where;
        ExpectReadableContrast(texts, where);
        const bool wide = std::get<1>(GetParam()).Width >= ReadableFromWidth;
        for (std::size_t i = 0; i < texts.size(); ++i)
        {
            const DrawnText& a = texts[i];
            if (wide)
            {
                EXPECT_GE(a.PixelSize, ReadablePixels)
                    << where << ": \"" << a.Text << "\" " << Describe(a.Drawn) << " is too small";
            }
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

    // Contrast is the same in every language: English alone is looked at.
    void ExpectReadableContrast(const std::vector<DrawnText>& texts, const std::string& where)
    {
        if (std::get<0>(GetParam()) != "en" || texts.empty())
            return;
        TempFolder folder;
        const std::string path = (folder.Path() / "frame.png").string();
        ASSERT_TRUE(game->Screenshot(path));
        const std::optional<Platform::Render::Image> frame = Platform::Render::LoadPng(path);
        ASSERT_TRUE(frame) << path;
        // The top popup's texts, or the screen's when none is open: what lies
        // under a popup's dimming is not for reading.
        const Platform::GameObject* top = nullptr;
        for (const DrawnText& text : texts)
            if (text.Layer && text.Layer->GetComponent<Popup>())
                top = text.Layer;
        for (const DrawnText& text : texts)
        {
            if (top && text.Layer != top)
                continue;
            const double ink = Luminance(text.Ink.R, text.Ink.G, text.Ink.B);
            double ratio = ContrastRatio(ink, Surroundings(*frame, text.Drawn));
            // The outline is drawn black under the ink: it is what the ink is read against.
            if (text.Outlined)
                ratio = std::max(ratio, ContrastRatio(ink, 0));
            // So is a copy of the text drawn under it as its border.
            for (const DrawnText& border : texts)
                if (&border != &text && border.Text == text.Text &&
                    Overlap(border.Drawn, text.Drawn))
                    ratio = std::max(ratio, ContrastRatio(ink, Luminance(border.Ink.R, border.Ink.G,
                                                                         border.Ink.B)));
            EXPECT_GE(ratio, LeastContrast) << where << ": \"" << text.Text << "\" "
                                            << Describe(text.Drawn) << " contrast " << ratio;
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

// The level with the most goals, offering every powerup, none owned.
TEST_P(TextFit, TheEndOfAPlayAndThePowerupShop)
{
    for (int type = 0; type < 4; ++type)
        prefs.SetInt(ProgressKeys::NumBoosters(type), 0);
    game->StartLevelNumber(30);
    game->StepSeconds(1);
    for (const PowerupType type :
         {PowerupType::Crusher, PowerupType::Bomb, PowerupType::Swap, PowerupType::ColorBomb})
    {
        ASSERT_TRUE(game->PressPowerup(type));
        game->StepSeconds(1);
        ExpectFitting("buy " + std::string(EnumNames<PowerupType>::Members[int(type)]));
        game->CloseAllPopups();
        game->StepSeconds(1);
    }
    const std::pair<const char*, std::function<void(GameScreen&)>> popups[] = {
        {"out of moves", [](GameScreen& screen) { screen.OpenOutOfMovesPopup(); }},
        {"lose", [](GameScreen& screen) { screen.OpenLosePopup(); }},
        {"award", [](GameScreen& screen) { screen.OpenEndGameAwardPopup(); }},
        {"win", [](GameScreen& screen) { screen.OpenWinPopup(); }},
        // The longest of the store's notices.
        {"alert",
         [](GameScreen& screen)
         {
             screen.ShowAlert(Platform::Tr(
                 "Your progress can't be saved right now: the disk is full or read-only. You "
                 "can play on from where you were, but what you earn won't be kept."));
         }},
    };
    for (const auto& [name, open] : popups)
    {
        open(game->Screen());
        game->StepSeconds(1.5f);
        ExpectFitting(name);
        game->CloseAllPopups();
        game->StepSeconds(1);
    }
}

// With a problem shown under the grid and the last save's message.
TEST_P(TextFit, TheLevelEditor)
{
    Open(EditorScene::Name);
    ExpectFitting("editor");
    for (const char* color : {"Color1", "Color2", "Color3", "Color4"})
        PressAndSettle(color);
    PressAndSettle("Save");
    ExpectFitting("editor with a problem");
}

// The bot test's panel when a run is done: the figures, the charts' labels and
// the suggestion.
TEST_P(TextFit, TheEditorsBotTestWhenDone)
{
    Open(EditorScene::Name);
    for (int press = 0; press < 3; ++press)
        PressAndSettle("BotPlays");
    PressAndSettle("BotStart");
    const auto* panel = game->Scene().FindObjectOfType<EditorBotPanel>();
    ASSERT_NE(panel, nullptr);
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         !panel->UseButton->ActiveInHierarchy() && std::chrono::steady_clock::now() < giveUp;)
        game->StepFrames(1);
    ASSERT_TRUE(panel->UseButton->ActiveInHierarchy()) << "no suggestion came";
    ExpectFitting("editor's bot test");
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
