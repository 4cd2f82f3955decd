#pragma once

#include "core/BoardCell.h"

#include <string>
#include <vector>

namespace Quillaby::Sim
{

// One step of a play, in command-line order.
struct SimStep
{
    enum class Kind
    {
        Drag,
        Restart,
        Continue,
    };

    Kind Action = Kind::Drag;
    // The drag as given ("x,y x,y"), and its cells; empty for the other kinds.
    std::string Text;
    std::vector<BoardCell> Cells;
};

} // namespace Quillaby::Sim
