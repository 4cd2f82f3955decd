/*
 * Turns pointer events over the editor's area into board cells and passes them to the screen's
 * Paint. A press takes a new stroke number from the screen, the drag events after it paint with
 * that same number, and the end of the drag sets it back to 0. CellSide and CellOffset also give
 * the layout the screen draws, and CellAt reverses it, so the three must change together.
 */
#include "app/LevelEditorGrid.h"

#include "app/LevelEditorScreen.h"
#include "core/LevelDraft.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Quillaby
{

using Platform::Vector2;

float LevelEditorGrid::CellSide(Vector2 area, std::int32_t width, std::int32_t height)
{
    return std::min(area.X / float(std::max(width, 1)), area.Y / float(std::max(height, 1)));
}

Vector2 LevelEditorGrid::CellOffset(BoardCell cell, float side, std::int32_t width,
                                    std::int32_t height)
{
    return {(float(cell.X) - float(width - 1) / 2) * side,
            (float(height - 1) / 2 - float(cell.Y)) * side};
}

std::optional<BoardCell> LevelEditorGrid::CellAt(Vector2 offset, Vector2 area, std::int32_t width,
                                                 std::int32_t height)
{
    // With a 400 x 300 area and 8 x 6 cells the side is 50. Cell (0, 0) is centred at (-175, 125),
    // and that offset gives floor(0.5) = 0 for both x and y.
    const float side = CellSide(area, width, height);
    const float x = std::floor(offset.X / side + float(width) / 2);
    const float y = std::floor(float(height) / 2 - offset.Y / side);
    // Tested while still floats, so the infinity or NaN that an area of no size yields is turned
    // away before the integer conversion.
    if (side <= 0 || x < 0 || y < 0 || x >= float(width) || y >= float(height))
        return std::nullopt;
    return BoardCell{std::int32_t(x), std::int32_t(y)};
}

void LevelEditorGrid::PaintAt(Vector2 position)
{
    const auto* area = GetComponent<Platform::Gui::RectTransform>();
    if (!Screen || !area)
        return;
    const Platform::Gui::UiRect rect = area->DrawnRect();
    const LevelData& level = Screen->Draft().Level();
    if (const auto cell =
            CellAt(position - rect.PointAt({0.5f, 0.5f}), rect.Size, level.Width, level.Height))
        Screen->Paint(*cell, stroke);
}

void LevelEditorGrid::OnPointerDown(const Platform::Gui::PointerEvent& event)
{
    if (Screen)
        stroke = Screen->NewStroke();
    PaintAt(event.Position);
}

void LevelEditorGrid::OnBeginDrag(const Platform::Gui::PointerEvent& event)
{
    PaintAt(event.Position);
}

void LevelEditorGrid::OnDrag(const Platform::Gui::PointerEvent& event)
{
    PaintAt(event.Position);
}

void LevelEditorGrid::OnEndDrag(const Platform::Gui::PointerEvent& event)
{
    PaintAt(event.Position);
    stroke = 0;
}

} // namespace Quillaby
