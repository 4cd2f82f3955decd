#pragma once

#include "platform/ecs/Entity.h"
#include "support/GameFixture.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

#include <cstddef>
#include <set>
#include <vector>

namespace Quillaby::PowerupTestSupport
{

using Platform::Ecs::Entity;

// Hands the powerup to its system the way the bar does, and lets the system
// take it.
template <class Event> void StartPowerup(GameFixture& game)
{
    game.World().CreateEntity(Event{});
    game.StepFrames(1);
}

inline void TapCell(GameFixture& game, BoardCell cell)
{
    game.TapAt(game.CellScreenPosition(cell));
}

// A point of the window well away from the board.
inline Platform::Vector2 Background()
{
    return {4.0f, 4.0f};
}

inline bool InputLocked(GameFixture& game)
{
    return game.System<PlayerInputSystem>().IsInputLocked();
}

// The entities of the board's cells, to tell later which of them were destroyed.
inline std::vector<Entity> Snapshot(GameFixture& game)
{
    return game.Board().TileEntities;
}

// The cells whose entity of the snapshot no longer exists, in board order.
inline std::vector<int> DestroyedCells(GameFixture& game, const std::vector<Entity>& before)
{
    std::vector<int> destroyed;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!before[i].IsNull() && !game.World().Exists(before[i]))
            destroyed.push_back(int(i));
    return destroyed;
}

inline bool HasSlot(GameFixture& game, BoardCell cell)
{
    return game.Board().Slots[std::size_t(cell.ToIndex(game.Board().Width))] != nullptr;
}

} // namespace Quillaby::PowerupTestSupport
