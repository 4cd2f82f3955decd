#include "app/GameControls.h"

#include "app/ArtPalette.h"
#include "app/LivesAndCoins.h"
#include "app/ScreenScenes.h"
#include "app/UiKit.h"
#include "game/GameScreen.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiFactory.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "ui/AnimatedButton.h"
#include "ui/ScreenTransition.h"
#include "ui/SetFps.h"

namespace Quillaby::GameControls
{

using namespace Platform;
using Gui::RectLayout;
namespace UiFactory = Gui::UiFactory;

namespace
{

constexpr int ControlsSortingOrder = 10;
constexpr Vector2 CornerButton{140, 140};
constexpr float DimOpacity = 220.0f / 255.0f;

// Above the popups: the lives and coins the out-of-moves popup asks the player
// to spend, just over its card.
void BuildTopCanvas(Scene& scene, GameScreen& screen, const GameConfiguration& config)
{
    GameObject& top =
        UiKit::PopupCanvas(scene, "TopCanvas", ScreenScenes::ScreenCanvasOrder + 1).GetGameObject();
    LivesAndCoins::BuildCounters(top, config, {0.5f, 0.5f}, {0, 620});
    top.SetActive(false);
    screen.SetTopCanvas(&top);
}

// The dimming around the board: four panes reaching far past the window
// from the board's edges, so the board alone stays lit.
void BuildDimPanes(Scene& scene, GameObject& around)
{
    constexpr float Far = 10000;
    const RectLayout panes[] = {
        {{0, 1}, {1, 1}, {0.5f, 0}, {2 * Far, Far}, {}},
        {{0, 0}, {1, 0}, {0.5f, 1}, {2 * Far, Far}, {}},
        {{0, 0}, {0, 1}, {1, 0.5f}, {Far, 0}, {}},
        {{1, 0}, {1, 1}, {0, 0.5f}, {Far, 0}, {}},
    };
    for (const RectLayout& pane : panes)
    {
        Gui::Image& dim =
            UiFactory::CreateImage(scene, "Pane", &around, pane, nullptr, Render::Color::Black());
        dim.Opacity = DimOpacity;
    }
}

// Over the board and under the popups, while a powerup waits for its target:
// the dimming, which takes every tap off the board to cancel the powerup, and
// the hint. The board itself is left to the pointer.
void BuildPowerupOverlay(Scene& scene, GameScreen& screen)
{
    GameObject& overlay =
        UiKit::WholeDesignCanvas(scene, "PowerupCanvas", ControlsSortingOrder + 1).GetGameObject();
    // The screen's fit lays it over the board (GameHud::FitControls).
    GameObject& around = UiFactory::CreateObject(scene, "Dim", &overlay, RectLayout::Stretch());
    auto& dim = around.AddComponent<Gui::CanvasGroup>();
    dim.Alpha = 0;
    around.AddComponent<Gui::Button>().OnClick.AddListener([&screen] { screen.CancelPowerup(); });
    BuildDimPanes(scene, around);
    // The screen's fit puts it over the goals.
    Gui::Label& hint = UiKit::Text(overlay, "Hint", RectLayout::Stretch(), "", 70);
    hint.RaycastTarget = false;
    hint.Opacity = 0;
    overlay.SetActive(false);
    screen.SetPowerupOverlay(&overlay, &dim, &hint);
}

void BuildOverlays(Scene& scene, GameScreen& screen, const GameConfiguration& config)
{
    BuildTopCanvas(scene, screen, config);
    BuildPowerupOverlay(scene, screen);
}

} // namespace

void Build(Scene& scene, GameScreen& screen, const GameConfiguration& config)
{
    LivesAndCoins::AddLifeRegeneration(scene);
    scene.CreateObject("SetFps").AddComponent<SetFps>();
    auto& atlas = scene.GetServices().Get<Render::Renderer>().Atlas();
    // The popups' canvas: a popup fits whole on any screen shape.
    screen.Canvas = &UiKit::PopupCanvas(scene, "Canvas", ScreenScenes::ScreenCanvasOrder);
    auto& toMap = screen.GetGameObject().AddComponent<ScreenTransition>();
    toMap.Scene = ScreenScenes::MapSceneName;
    toMap.Duration = ScreenScenes::FadeSeconds;
    toMap.Color = ArtPalette::Ink;

    GameObject& controls =
        UiFactory::CreateCanvas(scene, "ControlsCanvas", ControlsSortingOrder).GetGameObject();
    UiKit::RoundButton(atlas, controls, "Pause",
                       RectLayout::Pinned({0, 0}, CornerButton, {100, 100}), "icon_pause")
        .OnClick.AddListener([&screen] { screen.OnSettingsButtonPressed(); });
    UiKit::RoundButton(atlas, controls, "Exit",
                       RectLayout::Pinned({1, 0}, CornerButton, {-100, 100}), "icon_exit")
        .OnClick.AddListener([&screen] { screen.ExitGame(); });
    LivesAndCoins::BuildCounters(controls, config, {0.5f, 0}, {0, 100});
    BuildOverlays(scene, screen, config);
}

} // namespace Quillaby::GameControls
