#pragma once

#include "systems/AnimateGravitySystem.h"
#include "systems/BoosterCreationSystem.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/CheckWinConditionSystem.h"
#include "systems/CollectBlockersGoalTrackingSystem.h"
#include "systems/CollectCollectiblesGoalTrackingSystem.h"
#include "systems/CollectSlotsGoalTrackingSystem.h"
#include "systems/CollectTilesGoalTrackingSystem.h"
#include "systems/FillEmptySlotsSystem.h"
#include "systems/GravitySystem.h"
#include "systems/HintSystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"
#include "systems/ShuffleBoardSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"
#include "systems/UpdateScoreSystem.h"

namespace Quillaby
{

template <class... Systems> struct SystemList
{
};

// The board's systems in the order the game screen switches them on and off.
// The Crusher, Bomb, Swap and ColorBomb powerup resolution systems join the
// end of both lists when they come.
using SwitchedGameSystems =
    SystemList<LevelCreationSystem, AnimateGravitySystem, BoosterCreationSystem,
               BoosterResolutionSystem, CollectTilesGoalTrackingSystem,
               CollectSlotsGoalTrackingSystem, CollectBlockersGoalTrackingSystem,
               CollectCollectiblesGoalTrackingSystem, FillEmptySlotsSystem, GravitySystem,
               PlayerInputSystem, UpdateScoreSystem, CheckWinConditionSystem,
               UpdateRemainingMovesUiSystem, ShuffleBoardSystem, HintSystem>;

// The subset, in the same order, whose Initialize the game screen calls.
using InitializedGameSystems =
    SystemList<LevelCreationSystem, BoosterCreationSystem, BoosterResolutionSystem,
               CollectTilesGoalTrackingSystem, CollectSlotsGoalTrackingSystem,
               CollectBlockersGoalTrackingSystem, CollectCollectiblesGoalTrackingSystem,
               FillEmptySlotsSystem, PlayerInputSystem, UpdateScoreSystem, CheckWinConditionSystem,
               ShuffleBoardSystem, HintSystem>;

} // namespace Quillaby
