#pragma once

#include "core/events/ApplyGravityData.h"
#include "core/events/BlockerDestroyedEvent.h"
#include "core/events/CellsClearedEvent.h"
#include "core/events/CollectibleCollectedEvent.h"
#include "core/events/CreateLevelEvent.h"
#include "core/events/FillEmptySlotsData.h"
#include "core/events/GravityFinishedEvent.h"
#include "core/events/MatchHappenedEvent.h"
#include "core/events/ResolveBombPowerupEvent.h"
#include "core/events/ResolveBoostersData.h"
#include "core/events/ResolveColorBombPowerupEvent.h"
#include "core/events/ResolveCrusherPowerupEvent.h"
#include "core/events/ResolveSwapPowerupEvent.h"
#include "core/events/ShuffleBoardData.h"
#include "core/events/SlotDestroyedEvent.h"
#include "core/events/TileDestroyedEvent.h"

#include <string_view>
#include <tuple>

namespace Quillaby
{

// What a restart does with the events of a type still waiting for their system.
enum class OnRestart : bool
{
    // A request or a record of the old play: the new play must never see it.
    Cleared,
    // Raised for the new play itself.
    Survives,
};

template <class Event> struct EventTypeRow
{
    using Type = Event;
    // The type's name, which is its header's name.
    std::string_view Name;
    OnRestart Restart;
};

// Every event type of the board, once: a new event type is one row here.
inline constexpr std::tuple EventTypes{
    EventTypeRow<ApplyGravityData>{"ApplyGravityData", OnRestart::Cleared},
    EventTypeRow<FillEmptySlotsData>{"FillEmptySlotsData", OnRestart::Cleared},
    EventTypeRow<ResolveBoostersData>{"ResolveBoostersData", OnRestart::Cleared},
    EventTypeRow<GravityFinishedEvent>{"GravityFinishedEvent", OnRestart::Cleared},
    EventTypeRow<MatchHappenedEvent>{"MatchHappenedEvent", OnRestart::Cleared},
    EventTypeRow<TileDestroyedEvent>{"TileDestroyedEvent", OnRestart::Cleared},
    EventTypeRow<SlotDestroyedEvent>{"SlotDestroyedEvent", OnRestart::Cleared},
    EventTypeRow<BlockerDestroyedEvent>{"BlockerDestroyedEvent", OnRestart::Cleared},
    EventTypeRow<CollectibleCollectedEvent>{"CollectibleCollectedEvent", OnRestart::Cleared},
    EventTypeRow<CellsClearedEvent>{"CellsClearedEvent", OnRestart::Cleared},
    EventTypeRow<ResolveCrusherPowerupEvent>{"ResolveCrusherPowerupEvent", OnRestart::Cleared},
    EventTypeRow<ResolveBombPowerupEvent>{"ResolveBombPowerupEvent", OnRestart::Cleared},
    EventTypeRow<ResolveSwapPowerupEvent>{"ResolveSwapPowerupEvent", OnRestart::Cleared},
    EventTypeRow<ResolveColorBombPowerupEvent>{"ResolveColorBombPowerupEvent", OnRestart::Cleared},
    // The old board's shuffle would reorder the new board.
    EventTypeRow<ShuffleBoardData>{"ShuffleBoardData", OnRestart::Cleared},
    // The screen's request to build its level; a restart rebuilds the level
    // itself and never raises one.
    EventTypeRow<CreateLevelEvent>{"CreateLevelEvent", OnRestart::Survives},
};

// Calls visit(row) for each row, in table order.
template <class Visit> constexpr void ForEachEventType(Visit&& visit)
{
    std::apply([&visit](const auto&... rows) { (visit(rows), ...); }, EventTypes);
}

} // namespace Quillaby
