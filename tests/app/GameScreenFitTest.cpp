/*
 * Resizes the window of a headless game and checks that the HUD, the popups' notices and the board
 * stand where the screen's layout puts them. GameScreenFit supplies the rectangles in window
 * pixels; DrawnInWindow works out where a panel really is from its canvas, and the tests compare
 * the two. The null backend stands for the window: it takes a new size and keeps the last frame's
 * draws, whose clip rectangles are checked too. Frames have to run after a resize before the
 * layout is read, and the renderer must be asked to draw before the recorded frame is.
 */
#include "game/GameScreenFit.h"

#include "app/GameApp.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "systems/LevelCreationSystem.h"
#include "systems/ShuffleBoardSystem.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Quillaby
{
namespace
{

using Platform::Render::NullRenderBackend;
using Platform::Render::PixelRect;

// Rounds the position and the size separately to the nearest pixel: X 10.4 and W 20.4 become 10
// and 20. The clips are compared exactly, so rounding the right edge instead could be one pixel
// off.
PixelRect Pixels(const ScreenRect& rect)
{
    return {int(std::lround(rect.X)), int(std::lround(rect.Y)), int(std::lround(rect.W)),
            int(std::lround(rect.H))};
}

// A headless game of that level in a portrait window, seeded.
std::unique_ptr<GameApp> BootGame(int level, std::string& error)
{
    // The window starts in portrait, so that a later change to 1280 by 720 turns the layout to
    // landscape.
    GameAppOptions options;
    options.Output = GameAppOptions::Display::None;
    options.PersistentPrefs = false;
    options.Silent = true;
    options.Seed = 5;
    options.Window.Width = 720;
    options.Window.Height = 1280;
    options.LevelNumber = level;
    return GameApp::Boot(options, error);
}

TEST(GameScreenFit, AResizeLaysTheScreenOutAtOnceAndTheBoardDrawsOnlyInsideItsPlace)
{
    std::string error;
    auto app = BootGame(5, error);
    ASSERT_NE(app, nullptr) << error;
    app->LoadGameScene();
    app->RunFrames(3);
    auto& renderer = app->GetServices().Get<Platform::Render::Renderer>();
    auto* backend = dynamic_cast<NullRenderBackend*>(&renderer.Backend());
    ASSERT_NE(backend, nullptr);
    Platform::Scene& scene = app->GetEngine().ActiveScene();
    const auto* fit = scene.FindObjectOfType<GameScreenFit>();
    ASSERT_NE(fit, nullptr);
    // Fixes the starting state; without it the landscape check below could pass with no change at
    // all.
    EXPECT_FALSE(fit->Layout().Landscape);

    backend->SetOutput({1280, 720}, 1.0f);
    // A single frame is allowed after the resize, because the new layout must be there at once.
    app->RunFrames(1);
    // Without a display the frame is not drawn: draw it here.
    renderer.Draw();
    const GameScreenLayout& layout = fit->Layout();
    EXPECT_TRUE(layout.Landscape);
    // This level's board is eight cells wide, and its width must be an exact multiple of the cell
    // size.
    EXPECT_EQ(layout.Board.W, 8 * layout.CellSize);
    // The HUD's canvases draw at the layout's scale, the camera shows the board in its place.
    const auto* canvas = scene.Find("ScoreCanvas")->GetComponent<Platform::Gui::Canvas>();
    EXPECT_NEAR(canvas->ScaleFactor(), layout.HudScale, 1e-4f);
    const auto* camera = Platform::Render::Camera::Main(app->GetServices());
    const Platform::Vector2 middle = camera->WorldToScreen(camera->GetTransform().Position());
    // Half of the 1280 pixel width: the camera's own position still falls in the middle of the
    // window, although the board stands to the right of the goals.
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
    // At least one clipped draw for each of the 72 cells shows that the board was really drawn.
    // Fewer clipped draws than draws in total shows that some, such as the HUD, are left
    // unclipped.
    EXPECT_GE(clipped, 8 * 9);
    EXPECT_LT(clipped, int(backend->LastFrame().size()));
}

// A panel's pixels, from its canvas units (y up, origin at the window's lower left).
ScreenRect DrawnInWindow(Platform::Scene& scene, const char* path, float windowHeight)
{
    const Platform::GameObject* object = scene.Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (!object)
        return {};
    // The canvas is the part of the path before the first slash, so
    // PowerupsCanvas/BuyPowerupsWidget/Bomb gives PowerupsCanvas. The path must contain a slash.
    const std::string canvasName(path, std::string_view(path).find('/'));
    const float scale =
        scene.Find(canvasName)->GetComponent<Platform::Gui::Canvas>()->ScaleFactor();
    const Platform::Gui::UiRect rect = object->GetComponent<Platform::Gui::RectTransform>()->Rect();
    // Canvas units grow upwards and window pixels downwards, so the panel's upper edge becomes its
    // Y. With scale 2, a window 720 high and an upper edge at 300, the top is 720 - 600 = 120.
    return {rect.Min.X * scale, windowHeight - rect.Max().Y * scale, rect.Size.X * scale,
            rect.Size.Y * scale};
}

// A headless game of that level with its scene up, a window to resize and the screen's fit.
struct FittedGame
{
    // A constructor cannot use the fatal assertions of the test library, so a failed boot is
    // recorded and the other pointers stay null for Ready to report.
    explicit FittedGame(int level)
    {
        std::string error;
        app = BootGame(level, error);
        EXPECT_NE(app, nullptr) << error;
        if (!app)
            return;
        app->LoadGameScene();
        app->RunFrames(3);
        backend = dynamic_cast<NullRenderBackend*>(
            &app->GetServices().Get<Platform::Render::Renderer>().Backend());
        fit = Scene().FindObjectOfType<GameScreenFit>();
    }

    // Tests assert this first, since Scene and Resize dereference the pointers without asking.
    bool Ready() const { return app && backend && fit; }
    Platform::Scene& Scene() { return app->GetEngine().ActiveScene(); }
    void Resize(Platform::Render::PixelSize window)
    {
        // The new size is only set here; it takes the frames that follow for the screen to be laid
        // out again.
        backend->SetOutput(window, 1.0f);
        app->RunFrames(2);
    }

    std::unique_ptr<GameApp> app;
    // This pointer and the next refer to objects that live inside app, so they are valid no longer
    // than app and its loaded scene.
    NullRenderBackend* backend = nullptr;
    const GameScreenFit* fit = nullptr;
};

TEST(GameScreenFit, ThePowerupBarFollowsItsRectangleUnderTheBoardInEitherWindow)
{
    FittedGame game(10);
    ASSERT_TRUE(game.Ready());
    for (const Platform::Render::PixelSize window :
         {Platform::Render::PixelSize{720, 1280}, Platform::Render::PixelSize{1280, 720}})
    {
        game.Resize(window);
        const GameScreenLayout& layout = game.fit->Layout();
        const ScreenRect bar =
            DrawnInWindow(game.Scene(), "PowerupsCanvas/BuyPowerupsWidget", float(window.Height));
        EXPECT_NEAR(bar.X, layout.PowerupBar.X, 1.0f) << window.Width;
        EXPECT_NEAR(bar.Y, layout.PowerupBar.Y, 1.0f) << window.Width;
        EXPECT_NEAR(bar.W, layout.PowerupBar.W, 1.0f) << window.Width;
        EXPECT_NEAR(bar.H, layout.PowerupBar.H, 1.0f) << window.Width;
        // Window Y counts downwards, so a bar under the board starts at or beyond the board's
        // bottom edge.
        EXPECT_GE(bar.Y, layout.Board.Bottom()) << window.Width;
        // Widened by one pixel on every side, hence 2 in width and height, so that rounding does
        // not push a button outside.
        const ScreenRect inside = {bar.X - 1, bar.Y - 1, bar.W + 2, bar.H + 2};
        for (const char* name : {"Crusher", "Bomb", "Swap", "ColorBomb"})
        {
            const std::string path = std::string("PowerupsCanvas/BuyPowerupsWidget/") + name;
            EXPECT_TRUE(
                inside.Contains(DrawnInWindow(game.Scene(), path.c_str(), float(window.Height))))
                << name << " in " << window.Width;
        }
    }
}

// While a powerup waits for its target, its hint lies over the goals (dimmed,
// no target), never over the board nor across the HUD column's edge.
TEST(GameScreenFit, ThePowerupHintStandsOverTheGoalsInEitherWindow)
{
    FittedGame game(3);
    ASSERT_TRUE(game.Ready());
    // The canvas is switched on by hand, which shows the hint without playing a powerup first.
    game.Scene().Find("PowerupCanvas")->SetActive(true);
    for (const Platform::Render::PixelSize window :
         {Platform::Render::PixelSize{720, 1280}, Platform::Render::PixelSize{1280, 720},
          Platform::Render::PixelSize{600, 800}})
    {
        game.Resize(window);
        const GameScreenLayout& layout = game.fit->Layout();
        const ScreenRect hint =
            DrawnInWindow(game.Scene(), "PowerupCanvas/Hint", float(window.Height));
        // The goal panel gets one pixel of slack on each side, but the overlap with the board
        // below gets none.
        const ScreenRect goals = {layout.GoalPanel.X - 1, layout.GoalPanel.Y - 1,
                                  layout.GoalPanel.W + 2, layout.GoalPanel.H + 2};
        EXPECT_TRUE(goals.Contains(hint)) << window.Width;
        EXPECT_FALSE(hint.Overlaps(layout.Board)) << window.Width;
    }
}

// The shuffle's notice is centred on the board, which stands right of the
// HUD's column in a landscape window, and stays within the board's width.
TEST(GameScreenFit, TheShuffleNoticeIsCentredOnTheBoardInEitherWindow)
{
    FittedGame game(3);
    ASSERT_TRUE(game.Ready());
    // Shown directly, as it would otherwise take a board without moves to bring the notice up.
    game.Scene().Find(std::string(ShuffleBoardSystem::NoticePath))->SetActive(true);
    for (const Platform::Render::PixelSize window :
         {Platform::Render::PixelSize{720, 1280}, Platform::Render::PixelSize{1280, 720},
          Platform::Render::PixelSize{2560, 1440}, Platform::Render::PixelSize{600, 800}})
    {
        game.Resize(window);
        const ScreenRect board = game.fit->Layout().Board;
        const ScreenRect notice = DrawnInWindow(
            game.Scene(), "ShuffleCanvas/NoticeArea/NoticePanel", float(window.Height));
        EXPECT_NEAR(notice.X + notice.W / 2, board.X + board.W / 2, 1.0f) << window.Width;
        EXPECT_NEAR(notice.Y + notice.H / 2, board.Y + board.H / 2, 1.0f) << window.Width;
        EXPECT_TRUE(board.Contains(notice)) << window.Width;
        // Together with the check before it, this holds the width between 80 and 100 percent of
        // the board's: on a board 600 pixels wide, more than 480 and at most 600.
        EXPECT_GT(notice.W, board.W * 0.8f) << window.Width;
    }
}

// Every HUD panel stands in its rectangle of the layout at any window shape,
// the rectangles inside the window and apart from the board, the board's
// pieces clipped to the board and the camera showing the cells in it.
TEST(GameScreenFit, EveryPanelStandsInItsRectangleAtEveryWindowShape)
{
    // Pairs each panel's path with a pointer to the layout member that places it. The members are
    // looked up anew for each window, so one table serves all sizes. A new HUD panel is covered by
    // adding its line here.
    const std::pair<const char*, ScreenRect GameScreenLayout::*> panels[] = {
        {"ScoreCanvas/ScoreWidget", &GameScreenLayout::ScorePanel},
        {"MovesCanvas/MovesLeftBanner", &GameScreenLayout::MovesBanner},
        {"GoalsCanvas/GoalsWidget", &GameScreenLayout::GoalPanel},
        {"LevelCanvas/LevelLabel", &GameScreenLayout::LevelLabel},
        {"PowerupsCanvas/BuyPowerupsWidget", &GameScreenLayout::PowerupBar},
        {"ControlsCanvas/Pause", &GameScreenLayout::PauseButton},
        {"ControlsCanvas/Exit", &GameScreenLayout::ExitButton},
        {"ControlsCanvas/Lives", &GameScreenLayout::LivesCounter},
        {"ControlsCanvas/Coins", &GameScreenLayout::CoinsCounter},
        {"LastMoveCanvas/LastMoveArea", &GameScreenLayout::Board},
    };
    // Three portrait and three landscape windows, from 360 by 640 up to 2560 by 1600. None is
    // square, so comparing width with height settles which layout is expected.
    const Platform::Render::PixelSize windows[] = {{720, 1280}, {1280, 720},  {600, 800},
                                                   {1024, 600}, {2560, 1600}, {360, 640}};
    FittedGame game(5);
    ASSERT_TRUE(game.Ready());
    auto& renderer = game.app->GetServices().Get<Platform::Render::Renderer>();
    for (const Platform::Render::PixelSize window : windows)
    {
        game.Resize(window);
        // Without this the recorded frame at the end of the loop would not belong to the current
        // window.
        renderer.Draw();
        const GameScreenLayout& layout = game.fit->Layout();
        const std::string size = std::to_string(window.Width) + "x" + std::to_string(window.Height);
        EXPECT_EQ(layout.Landscape, window.Width > window.Height) << size;
        const ScreenRect screen{0, 0, float(window.Width), float(window.Height)};
        for (const auto& [path, rect] : panels)
        {
            // Applies the member pointer to this window's layout, giving the rectangle that the
            // drawn panel has to match within a pixel.
            const ScreenRect placed = layout.*rect;
            const ScreenRect drawn = DrawnInWindow(game.Scene(), path, float(window.Height));
            EXPECT_NEAR(drawn.X, placed.X, 1.0f) << path << " in " << size;
            EXPECT_NEAR(drawn.Y, placed.Y, 1.0f) << path << " in " << size;
            EXPECT_NEAR(drawn.W, placed.W, 1.0f) << path << " in " << size;
            EXPECT_NEAR(drawn.H, placed.H, 1.0f) << path << " in " << size;
            EXPECT_TRUE(screen.Contains(placed)) << path << " in " << size;
            // The last move's area is placed on the board itself and would overlap it by design,
            // so it is left out of this check.
            if (rect != &GameScreenLayout::Board)
            {
                EXPECT_FALSE(placed.Overlaps(layout.Board)) << path << " in " << size;
            }
        }
        // The first cell is the top left one, the last the bottom right one.
        const auto* camera = Platform::Render::Camera::Main(game.app->GetServices());
        const auto& board =
            game.app->GetServices().Get<Platform::Ecs::World>().GetSystem<LevelCreationSystem>();
        // Tile positions are the centres of cells, so the outer cells lie half a cell inside the
        // board's edges. With cells of 60 and a board starting at X 40, the first centre is at 70.
        const float half = layout.CellSize / 2;
        const Platform::Vector2 first = camera->WorldToScreen(board.TilePositions.front());
        const Platform::Vector2 last = camera->WorldToScreen(board.TilePositions.back());
        EXPECT_NEAR(first.X, layout.Board.X + half, 1.0f) << size;
        EXPECT_NEAR(first.Y, layout.Board.Y + half, 1.0f) << size;
        EXPECT_NEAR(last.X, layout.Board.Right() - half, 1.0f) << size;
        EXPECT_NEAR(last.Y, layout.Board.Bottom() - half, 1.0f) << size;
        for (const auto& draw : game.backend->LastFrame())
        {
            if (draw.Clip)
            {
                // Asserted, so that one wrong clip ends the test instead of repeating the same
                // failure for every piece on the board.
                ASSERT_EQ(*draw.Clip, Pixels(layout.Board)) << size;
            }
        }
    }
}

} // namespace
} // namespace Quillaby
