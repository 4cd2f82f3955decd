#pragma once

#include "board/GameScreenLayout.h"
#include "platform/render/PixelSize.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Quillaby::Platform::Gui
{
class Canvas;
class RectTransform;
} // namespace Quillaby::Platform::Gui

namespace Quillaby
{

// Keeps the game screen fitted to the window: whenever the window's size or
// the board's changes, it lays the screen out anew, aims the camera at the
// board, places each HUD panel in its rectangle and keeps the board's pieces
// from drawing outside the board.
class GameScreenFit : public Platform::Behaviour
{
public:
    // The HUD's canvases, each once; each is drawn at the layout's HudScale.
    void AddCanvas(Platform::Gui::Canvas* canvas);
    // A panel that fills one rectangle of the layout; its canvas was added.
    void AddPanel(Platform::Gui::RectTransform* panel, ScreenRect GameScreenLayout::*rect)
    {
        panels.push_back({panel, rect});
    }
    // The default layer's sorting orders kept inside the board: [from, to).
    void ClipOrders(int from, int to)
    {
        clipFrom = from;
        clipTo = to;
    }

    // The layout of the last fit.
    const GameScreenLayout& Layout() const { return layout; }

protected:
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    struct Panel
    {
        Platform::Gui::RectTransform* Transform;
        ScreenRect GameScreenLayout::*Rect;
    };

    void Fit(Platform::Render::PixelSize screen);

    std::vector<Platform::Gui::Canvas*> canvases;
    std::vector<Panel> panels;
    int clipFrom = 0;
    int clipTo = 0;
    GameScreenLayout layout;
    Platform::Render::PixelSize fitted;
    int fittedColumns = -1;
    int fittedRows = -1;
};

} // namespace Quillaby
