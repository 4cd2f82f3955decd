#pragma once

#include "systems/AnimateGravitySystem.h"
#include "systems/FillEmptySlotsSystem.h"
#include "systems/GravitySystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

namespace Quillaby
{

template <class... Systems> struct SystemList
{
};

// The board's systems in the order the game screen switches them on and off.
// Systems not yet in the game take their place in this order when they come:
// LevelCreation, AnimateGravity, BoosterCreation, BoosterResolution, the four
// Collect*GoalTracking, FillEmptySlots, Gravity, PlayerInput, UpdateScore,
// CheckWinCondition, UpdateRemainingMovesUi, then the Crusher, Bomb, Swap and
// ColorBomb powerup resolution systems.
using SwitchedGameSystems = SystemList<LevelCreationSystem, AnimateGravitySystem,
                                       FillEmptySlotsSystem, GravitySystem, PlayerInputSystem>;

// The subset, in the same order, whose Initialize the game screen calls.
using InitializedGameSystems =
    SystemList<LevelCreationSystem, FillEmptySlotsSystem, PlayerInputSystem>;

} // namespace Quillaby
