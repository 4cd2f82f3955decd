#pragma once

#include "core/BoardCell.h"
#include "platform/gui/IDragHandler.h"
#include "platform/gui/IPointerHandler.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Vector2.h"

#include <cstdint>
#include <optional>

namespace Quillaby
{

class LevelEditorScreen;

// The editor's painting area: a press paints the cell under it, a drag every
// cell it crosses, all in one step of the history. Cells are laid out square,
// centred in the area, as large as the board's sides allow.
class LevelEditorGrid : public Platform::Behaviour,
                        public Platform::Gui::IPointerHandler,
                        public Platform::Gui::IDragHandler
{
public:
    LevelEditorScreen* Screen = nullptr;

    // The side of a cell and the centre of cell (x, y) from the area's centre
    // (y up), for an area of `area` units holding `width` x `height` cells.
    static float CellSide(Platform::Vector2 area, std::int32_t width, std::int32_t height);
    static Platform::Vector2 CellOffset(BoardCell cell, float side, std::int32_t width,
                                        std::int32_t height);
    // The cell under a point given from the area's centre; none off the board.
    static std::optional<BoardCell> CellAt(Platform::Vector2 offset, Platform::Vector2 area,
                                           std::int32_t width, std::int32_t height);

    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const Platform::Gui::PointerEvent& event) override;
    void OnBeginDrag(const Platform::Gui::PointerEvent& event) override;
    void OnDrag(const Platform::Gui::PointerEvent& event) override;
    void OnEndDrag(const Platform::Gui::PointerEvent& event) override;

private:
    void PaintAt(Platform::Vector2 position);

    int stroke = 0;
};

} // namespace Quillaby
