/*
 * Lists the board's systems as a compile-time table of types, each with its update group and
 * whether it is to be initialised. No system object lives here: ForEach hands a visitor one empty
 * row value per entry, and the visitor reads what it needs from the row's type. Row order carries
 * meaning. For example, the cleared-piece effects stand before the goal tracking rows, which
 * destroy only records already shown, so a clear shown by the earlier row can be counted and
 * removed in the same pass.
 */
#pragma once

#include "platform/ecs/SystemGroup.h"
#include "systems/AnimateGravitySystem.h"
#include "systems/BombPowerupResolutionSystem.h"
#include "systems/BoosterCreationSystem.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/BoosterShimmerSystem.h"
#include "systems/CheckWinConditionSystem.h"
#include "systems/ClearedPieceEffectsSystem.h"
#include "systems/CollectBlockersGoalTrackingSystem.h"
#include "systems/CollectCollectiblesGoalTrackingSystem.h"
#include "systems/CollectSlotsGoalTrackingSystem.h"
#include "systems/CollectTilesGoalTrackingSystem.h"
#include "systems/ColorBombPowerupResolutionSystem.h"
#include "systems/CrusherPowerupResolutionSystem.h"
#include "systems/EndOfFallSystem.h"
#include "systems/FillEmptySlotsSystem.h"
#include "systems/GravitySystem.h"
#include "systems/HintSystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"
#include "systems/ShuffleBoardSystem.h"
#include "systems/SwapPowerupResolutionSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"
#include "systems/UpdateScoreSystem.h"

namespace Quillaby
{

// A scoped enum rather than a plain bool, so that a row has to spell out its choice: a bare true
// or false does not convert to it.
enum class CallsInitialize : bool
{
    // For systems without an Initialize() that takes no arguments, such as GravitySystem, which
    // declares none.
    No,
    Yes,
};

// One row of the table below.
template <class System, Platform::Ecs::SystemGroup InGroup, CallsInitialize Calls>
struct GameSystemRow
{
    using Type = System;
    // Static, so a visitor can use it as a constant through the type of the row it receives.
    static constexpr Platform::Ecs::SystemGroup Group = InGroup;
    // Being a constant, it can steer an if constexpr, which keeps a generic visitor from compiling
    // an Initialize() call for a system that has none.
    static constexpr bool IsInitialized = Calls == CallsInitialize::Yes;
};

// Fixes the group and leaves the other two choices open: SimulationRow<GravitySystem,
// CallsInitialize::No> is the same type as GameSystemRow with Simulation in the middle.
template <class System, CallsInitialize Calls>
using SimulationRow = GameSystemRow<System, Platform::Ecs::SystemGroup::Simulation, Calls>;
template <class System, CallsInitialize Calls>
using PresentationRow = GameSystemRow<System, Platform::Ecs::SystemGroup::Presentation, Calls>;
// Row order counts only within a group, so standing last in the table does not place
// EndOfFallSystem after the presentation rows in the frame.
template <class System, CallsInitialize Calls>
using LateSimulationRow = GameSystemRow<System, Platform::Ecs::SystemGroup::LateSimulation, Calls>;

// The comma fold runs strictly left to right, which is what makes table order dependable. It
// ignores what the visitor returns, so a visit cannot stop early, and an empty table does nothing.
template <class... Rows> struct GameSystemTable
{
    // Calls visit(Row{}) for each row, in table order.
    template <class Visit> static void ForEach(Visit&& visit) { (visit(Rows{}), ...); }
};

// The board's systems, which the game screen switches on and off: created in
// this order, which is the frame order within each group; switched on and
// off, and initialised by InitializeSystems where the row says so, in the
// same order (no Initialize depends on another). A new system is one row.
using GameSystems =
    GameSystemTable<SimulationRow<LevelCreationSystem, CallsInitialize::Yes>,
                    SimulationRow<GravitySystem, CallsInitialize::No>,
                    SimulationRow<FillEmptySlotsSystem, CallsInitialize::Yes>,
                    SimulationRow<BoosterCreationSystem, CallsInitialize::Yes>,
                    SimulationRow<BoosterResolutionSystem, CallsInitialize::Yes>,
                    SimulationRow<CrusherPowerupResolutionSystem, CallsInitialize::Yes>,
                    SimulationRow<BombPowerupResolutionSystem, CallsInitialize::Yes>,
                    SimulationRow<SwapPowerupResolutionSystem, CallsInitialize::Yes>,
                    SimulationRow<ColorBombPowerupResolutionSystem, CallsInitialize::Yes>,
                    SimulationRow<ClearedPieceEffectsAfterRules, CallsInitialize::Yes>,
                    SimulationRow<ShuffleBoardSystem, CallsInitialize::Yes>,
                    // Its count comes through Initialize(moves) from level creation.
                    SimulationRow<UpdateRemainingMovesUiSystem, CallsInitialize::No>,
                    SimulationRow<UpdateScoreSystem, CallsInitialize::Yes>,
                    SimulationRow<CheckWinConditionSystem, CallsInitialize::Yes>,
                    SimulationRow<CollectTilesGoalTrackingSystem, CallsInitialize::Yes>,
                    SimulationRow<CollectSlotsGoalTrackingSystem, CallsInitialize::Yes>,
                    SimulationRow<CollectBlockersGoalTrackingSystem, CallsInitialize::Yes>,
                    SimulationRow<CollectCollectiblesGoalTrackingSystem, CallsInitialize::Yes>,
                    SimulationRow<HintSystem, CallsInitialize::Yes>,
                    SimulationRow<BoosterShimmerSystem, CallsInitialize::No>,
                    PresentationRow<AnimateGravitySystem, CallsInitialize::No>,
                    PresentationRow<PlayerInputSystem, CallsInitialize::Yes>,
                    PresentationRow<ClearedPieceEffectsAfterInput, CallsInitialize::Yes>,
                    LateSimulationRow<EndOfFallSystem, CallsInitialize::No>>;

} // namespace Quillaby
