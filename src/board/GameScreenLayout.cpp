/*
 * Turns a window size and a board size into the pixel rectangles of the game screen. For picks
 * portrait or landscape and finds one HUD scale that fits. It then places the HUD through a
 * Placer, which maps design units to pixels, and hands what is left of the window to
 * PlaceBoardAndBar. HudScale has to be set before that last step, because the bar's height and the
 * gaps are derived from it.
 */
#include "board/GameScreenLayout.h"

#include <algorithm>
#include <cmath>

namespace Quillaby
{

namespace
{

// HUD design units; a unit is HudScale window pixels.
constexpr float Margin = 24;
constexpr float Gap = 16;
constexpr float PortraitWidth = 1080;
constexpr float PortraitHeight = 1920;
// The bottom of the portrait goal panel, 462 + 230; the board's space starts one Gap below it, so
// the two must change together.
constexpr float PortraitHudBottom = 692;
// Wide enough for a row of four goals.
constexpr float ColumnWidth = 860;
// The column's goal panel ends at 835 + 230 = 1065, and one Margin below it makes 1089.
constexpr float ColumnHeight = 1089;
// The largest share of a landscape window's width the HUD column takes.
constexpr float ColumnShare = 0.45f;
constexpr float BarWidth = 1032;
constexpr float BarHeight = 170;

// X and Y are the design's origin in window pixels, and they are not scaled: with Scale 0.5 and X
// 100, unit 24 lands at pixel 112.
struct Placer
{
    float Scale;
    float X;
    float Y;

    ScreenRect operator()(float x, float y, float w, float h) const
    {
        return {X + x * Scale, Y + y * Scale, w * Scale, h * Scale};
    }
};

// The top row runs exit 24 to 164, lives 180 to 520, coins 536 to 876, pause 916 to 1056, so a
// wider counter soon meets the pause button.
void PlacePortraitHud(GameScreenLayout& layout, const Placer& at)
{
    const float right = PortraitWidth - Margin;
    layout.ExitButton = at(Margin, Margin, 140, 140);
    layout.LivesCounter = at(Margin + 140 + Gap, Margin + 12, 340, 116);
    layout.CoinsCounter = at(Margin + 140 + 2 * Gap + 340, Margin + 12, 340, 116);
    layout.PauseButton = at(right - 140, Margin, 140, 140);
    layout.ScorePanel = at(Margin, 180, 700, 266);
    // The banner's caption stands 55 units above it; the level's number under it.
    layout.MovesBanner = at(right - 320, 220, 320, 170);
    layout.LevelLabel = at(right - 320, 394, 320, 50);
    layout.GoalPanel = at(Margin, 462, PortraitWidth - 2 * Margin, 230);
}

void PlaceColumnHud(GameScreenLayout& layout, const Placer& at)
{
    const float right = ColumnWidth - Margin;
    const float middle = ColumnWidth / 2;
    layout.ExitButton = at(Margin, Margin, 140, 140);
    layout.LevelLabel = at(middle - 150, 54, 300, 80);
    layout.PauseButton = at(right - 140, Margin, 140, 140);
    layout.LivesCounter = at(middle - 8 - 340, 180, 340, 116);
    layout.CoinsCounter = at(middle + 8, 180, 340, 116);
    layout.ScorePanel = at(middle - 350, 312, 700, 266);
    layout.MovesBanner = at(middle - 160, 649, 320, 170);
    layout.GoalPanel = at(Margin, 835, ColumnWidth - 2 * Margin, 230);
}

// The board as large as whole pixels of a cell allow in `space` less the bar
// and a gap under it; board and bar together centred in `space`.
void PlaceBoardAndBar(GameScreenLayout& layout, const ScreenRect& space, int columns, int rows,
                      float largestCell)
{
    // A 1080 by 1920 window with 8 by 8 cells has scale 1 and a space of 1032 by 1188 at (24,
    // 708). The height limits the cell: (1188 - 186) / 8 = 125.25, floored to 125. The board is
    // 1000 square at (40, 709) and the bar starts at (24, 1725).
    const float scale = layout.HudScale;
    const float barHeight = BarHeight * scale;
    const float below = barHeight + Gap * scale;
    float cell = std::min(space.W / float(columns), (space.H - below) / float(rows));
    if (largestCell > 0)
        cell = std::min(cell, largestCell);
    // The floor keeps cell edges on whole pixels; the minimum of 1 keeps the size positive when
    // the space is tiny or negative, and the board may then exceed it.
    cell = std::max(1.0f, std::floor(cell));
    layout.CellSize = cell;
    const float width = cell * float(columns);
    const float height = cell * float(rows);
    const float x = std::round(space.X + (space.W - width) / 2);
    const float y = std::round(space.Y + (space.H - height - below) / 2);
    layout.Board = {x, y, width, height};
    const float barWidth = std::min(BarWidth * scale, space.W);
    layout.PowerupBar = {std::round(x + (width - barWidth) / 2), y + height + Gap * scale, barWidth,
                         barHeight};
}

} // namespace

GameScreenLayout GameScreenLayout::For(int windowWidth, int windowHeight, int columns, int rows,
                                       float largestCell)
{
    GameScreenLayout layout;
    if (windowWidth <= 0 || windowHeight <= 0)
        return layout;
    const float w = float(windowWidth);
    const float h = float(windowHeight);
    // A square window counts as portrait.
    layout.Landscape = w > h;
    ScreenRect space;
    if (layout.Landscape)
    {
        const float scale = std::min(h / ColumnHeight, ColumnShare * w / ColumnWidth);
        layout.HudScale = scale;
        // The column stays at the left edge and is centred vertically, which shows when the width
        // share limits the scale: 1200 by 1000 gives 540 / 860, about 0.63, and some 158 pixels
        // above and below.
        PlaceColumnHud(layout, {scale, 0, (h - ColumnHeight * scale) / 2});
        const float left = ColumnWidth * scale;
        space = {left, Margin * scale, w - left - Margin * scale, h - 2 * Margin * scale};
    }
    else
    {
        const float scale = std::min(w / PortraitWidth, h / PortraitHeight);
        layout.HudScale = scale;
        PlacePortraitHud(layout, {scale, (w - PortraitWidth * scale) / 2, 0});
        const float top = (PortraitHudBottom + Gap) * scale;
        space = {Margin * scale, top, w - 2 * Margin * scale, h - top - Margin * scale};
    }
    if (columns > 0 && rows > 0)
        PlaceBoardAndBar(layout, space, columns, rows, largestCell);
    return layout;
}

} // namespace Quillaby
