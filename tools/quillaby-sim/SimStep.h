#pragma once

#include "core/BoardCell.h"
#include "platform/input/Key.h"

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
        // Text names the button.
        Press,
        // Seconds of game time.
        Wait,
        // The game closed, Seconds pass, and it starts again on Home.
        Relaunch,
        // The next store payment ends the run at once, before the game stores
        // anything, as a kill would; only a Relaunch may follow.
        KillAfterPayment,
        // A press and release at the centre of Cells' one cell.
        Tap,
        // A PNG of the screen written to the file Text.
        Screenshot,
        // A key pressed (Text its SDL name), or a gamepad button (Text its
        // SDL name), as the key it stands for.
        Key,
        Pad,
    };

    Kind Action = Kind::Drag;
    // The drag or tap as given ("x,y x,y"), or the button's name; empty for the other kinds.
    std::string Text;
    std::vector<BoardCell> Cells;
    double Seconds = 0;
    Platform::Input::Key Pressed = Platform::Input::Key::Escape;
};

} // namespace Quillaby::Sim
