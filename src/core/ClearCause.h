#pragma once

namespace Quillaby
{

// What cleared a piece from the board.
enum class ClearCause
{
    // The player's released chain.
    Chain,
    // A booster going off.
    Blast,
    // A powerup the player used.
    Powerup,
    // A collectible reaching the bottom of its column.
    Landing,
};

} // namespace Quillaby
