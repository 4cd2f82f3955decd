#include "game/GameScreenFit.h"

#include "app/GameApp.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Canvas.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

using Platform::Render::NullRenderBackend;
using Platform::Render::PixelRect;

PixelRect Pixels(const ScreenRect& rect)
{
    return {int(std::lround(rect.X)), int(std::lround(rect.Y)), int(std::lround(rect.W)),
            int(std::lround(rect.H))};
}

TEST(GameScreenFit, AResizeLaysTheScreenOutAtOnceAndTheBoardDrawsOnlyInsideItsPlace)
{
    GameAppOptions options;
    options.Output = GameAppOptions::Display::None;
    options.PersistentPrefs = false;
    options.Silent = true;
    options.Seed = 5;
    options.Window.Width = 720;
    options.Window.Height = 1280;
    options.LevelNumber = 5;
    std::string error;
    auto app = GameApp::Boot(options, error);
    ASSERT_NE(app, nullptr) << error;
    app->LoadGameScene();
    app->RunFrames(3);
    auto& renderer = app->GetServices().Get<Platform::Render::Renderer>();
    auto* backend = dynamic_cast<NullRenderBackend*>(&renderer.Backend());
    ASSERT_NE(backend, nullptr);
    Platform::Scene& scene = app->GetEngine().ActiveScene();
    const auto* fit = scene.FindObjectOfType<GameScreenFit>();
    ASSERT_NE(fit, nullptr);
    EXPECT_FALSE(fit->Layout().Landscape);

    backend->SetOutput({1280, 720}, 1.0f);
    app->RunFrames(1);
    // Without a display the frame is not drawn: draw it here.
    renderer.Draw();
    const GameScreenLayout& layout = fit->Layout();
    EXPECT_TRUE(layout.Landscape);
    EXPECT_EQ(layout.Board.W, 8 * layout.CellSize);
    // The HUD's canvases draw at the layout's scale, the camera shows the board in its place.
    const auto* canvas = scene.Find("ScoreCanvas")->GetComponent<Platform::Gui::Canvas>();
    EXPECT_NEAR(canvas->ScaleFactor(), layout.HudScale, 1e-4f);
    const auto* camera = Platform::Render::Camera::Main(app->GetServices());
    const Platform::Vector2 middle = camera->WorldToScreen(camera->GetTransform().Position());
    EXPECT_NEAR(middle.X, 640.0f, 0.5f);
    EXPECT_GT(layout.Board.X, layout.GoalPanel.Right());

    // Tiles, slots and squares are clipped to the board; the HUD is not.
    int clipped = 0;
    for (const auto& draw : backend->LastFrame())
    {
        if (draw.Clip)
        {
            EXPECT_EQ(*draw.Clip, Pixels(layout.Board));
            ++clipped;
        }
    }
    EXPECT_GE(clipped, 8 * 9);
    EXPECT_LT(clipped, int(backend->LastFrame().size()));
}

} // namespace
} // namespace Quillaby
