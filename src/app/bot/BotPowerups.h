#pragma once

#include "board/BoardView.h"
#include "board/ChainChooser.h"
#include "core/LevelData.h"
#include "core/PowerupType.h"

#include <optional>
#include <vector>

namespace Quillaby::Sim
{

// A powerup and the board cell the bot taps with it.
struct PowerupMove
{
    PowerupType Type = PowerupType::Crusher;
    int Cell = 0;
    int Lowered = 0;
};

// The powerups the level offers.
std::vector<PowerupType> OfferedPowerups(const LevelData& level);

// Of the powerups given (the bot plays the crusher, the bomb and the colour
// bomb; never the swap) and every target, the one that lowers the goals left
// most, as the chooser counts them after its greedy choice; nothing unless it
// lowers them more than that chain does. Ties go to the first powerup and cell.
std::optional<PowerupMove> BestPowerupMove(const BoardView& board, ChainChooser& chooser,
                                           const std::vector<PowerupType>& usable);

} // namespace Quillaby::Sim
