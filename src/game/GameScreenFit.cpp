/*
 * Polls the window size and the board's columns and rows each frame and refits only when one
 * differs from the values of the last fit. A fit computes one layout in screen pixels, then
 * converts it to canvas units for the HUD and hands the board's rectangle to the renderer as a
 * clip. Canvases, panels and clip orders are only recorded when added, so one added after a fit
 * takes effect at the next change of size.
 */
#include "game/GameScreenFit.h"

#include "platform/ecs/World.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Services.h"
#include "systems/LevelCreationSystem.h"

#include <algorithm>
#include <cmath>

namespace Quillaby
{

using Platform::Render::PixelSize;
using Platform::Render::Renderer;

void GameScreenFit::AddCanvas(Platform::Gui::Canvas* canvas)
{
    if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end())
        canvases.push_back(canvas);
}

void GameScreenFit::Update(float)
{
    const PixelSize screen = GetServices().Get<Renderer>().ScreenSize();
    const auto* creation =
        GetServices().Get<Platform::Ecs::World>().FindSystem<LevelCreationSystem>();
    const int columns = creation ? creation->Width : 0;
    const int rows = creation ? creation->Height : 0;
    // The fitted counts start at -1, so the first frame always fits, even with no board, which
    // counts as 0 by 0.
    if (screen == fitted && columns == fittedColumns && rows == fittedRows)
        return;
    fitted = screen;
    fittedColumns = columns;
    fittedRows = rows;
    Fit(screen);
}

void GameScreenFit::Fit(PixelSize screen)
{
    auto* creation = GetServices().Get<Platform::Ecs::World>().FindSystem<LevelCreationSystem>();
    layout = creation ? creation->FitToScreen()
                      : GameScreenLayout::For(screen.Width, screen.Height, 0, 0);
    const float scale = layout.HudScale;
    for (Platform::Gui::Canvas* canvas : canvases)
    {
        // At a HudScale of 1.5, a 1200 pixel wide window gets a reference width of 800 units.
        canvas->Scaling.ReferenceResolution = {float(screen.Width) / scale,
                                               float(screen.Height) / scale};
        canvas->Scaling.Match = 0;
    }
    for (const Panel& panel : panels)
    {
        const ScreenRect& rect = layout.*panel.Rect;
        Platform::Gui::RectLayout& placed = panel.Transform->Layout;
        // Pixels become canvas units, measured from the top left corner: at scale 1.5, a panel 300
        // wide at X 60, Y 30 becomes 200 wide at (40, -20).
        placed = Platform::Gui::RectLayout::Pinned({0, 1}, {rect.W / scale, rect.H / scale},
                                                   {rect.X / scale, -rect.Y / scale});
        placed.Pivot = {0, 1};
    }
    const ScreenRect& board = layout.Board;
    auto& renderer = GetServices().Get<Renderer>();
    // An earlier clip would otherwise stay in force when the board or the order range is empty.
    if (board.W <= 0 || clipTo <= clipFrom)
        renderer.SetOrderClip(std::nullopt);
    else
        renderer.SetOrderClip(
            Renderer::OrderClip{clipFrom,
                                clipTo,
                                {int(std::lround(board.X)), int(std::lround(board.Y)),
                                 int(std::lround(board.W)), int(std::lround(board.H))}});
}

void GameScreenFit::OnDisable()
{
    // Find allows for the renderer being gone already.
    if (auto* renderer = GetServices().Find<Renderer>())
        renderer->SetOrderClip(std::nullopt);
}

} // namespace Quillaby
