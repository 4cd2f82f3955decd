#include "app/GameControls.h"

#include "app/ArtPalette.h"
#include "app/LivesAndCoins.h"
#include "app/ScreenScenes.h"
#include "app/UiKit.h"
#include "game/GameScreen.h"
#include "platform/gui/Canvas.h"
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

} // namespace

void Build(Scene& scene, GameScreen& screen, const GameConfiguration& config)
{
    LivesAndCoins::AddLifeRegeneration(scene);
    scene.CreateObject("SetFps").AddComponent<SetFps>();
    auto& atlas = scene.GetServices().Get<Render::Renderer>().Atlas();
    screen.Canvas = &UiFactory::CreateCanvas(scene, "Canvas", ScreenScenes::ScreenCanvasOrder);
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
}

} // namespace Quillaby::GameControls
