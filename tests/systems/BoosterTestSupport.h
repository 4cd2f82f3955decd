#pragma once

#include "core/components/BoosterData.h"
#include "core/components/PendingBoosterData.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/GravityFinishedEvent.h"
#include "platform/ecs/Entity.h"
#include "support/GameFixture.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/LevelCreationSystem.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Quillaby::BoosterTestSupport
{

using Platform::Ecs::Entity;

inline Entity EntityAt(GameFixture& game, BoardCell cell)
{
    return game.Board().TileEntities[std::size_t(cell.ToIndex(game.Board().Width))];
}

inline bool HasBooster(GameFixture& game, Entity entity)
{
    return game.World().HasComponent<BoosterData>(entity);
}

inline bool IsArmed(GameFixture& game, Entity entity)
{
    return game.World().HasComponent<PendingBoosterData>(entity);
}

inline int BoostersOnBoard(GameFixture& game)
{
    const auto& tiles = game.Board().TileEntities;
    return int(std::count_if(tiles.begin(), tiles.end(),
                             [&](Entity entity) { return HasBooster(game, entity); }));
}

inline int CountSound(GameFixture& game, const std::string& name)
{
    const auto names = game.SoundNames();
    return int(std::count(names.begin(), names.end(), name));
}

// Steps frame by frame until a booster has detonated in the last frame;
// false when none does within `maxFrames`. `before` receives the board's
// entities as they stood just before that frame.
inline bool StepUntilBlast(GameFixture& game, std::vector<Entity>* before = nullptr,
                           int maxFrames = 120)
{
    const int blastsBefore = CountSound(game, "Booster");
    for (int frame = 0; frame < maxFrames; ++frame)
    {
        if (before)
            *before = game.Board().TileEntities;
        game.StepFrames(1);
        if (CountSound(game, "Booster") > blastsBefore)
            return true;
    }
    return false;
}

// Frames stepped until an ApplyGravityData event exists; -1 after `maxFrames`.
inline int FramesUntilGravity(GameFixture& game, int maxFrames = 120)
{
    for (int frame = 1; frame <= maxFrames; ++frame)
    {
        game.StepFrames(1);
        if (!game.World().Query<ApplyGravityData>().IsEmpty())
            return frame;
    }
    return -1;
}

// Watches every frame of a play for events of type T and counts each event
// entity once.
template <class T> class EventCounter
{
public:
    explicit EventCounter(GameFixture& game) : game(game) {}

    void Look()
    {
        game.World().template Query<T>().ToEntities(found);
        for (const Entity entity : found)
            seen.insert({entity.Index, entity.Version});
    }
    void DragAcross(std::initializer_list<BoardCell> cells)
    {
        game.DragAcross(cells);
        Look();
    }
    // Settle, one frame at a time.
    bool Settle(float maxSeconds = 20.0f)
    {
        for (int frame = 0; frame < int(maxSeconds * 60.0f); ++frame)
        {
            game.StepFrames(1);
            Look();
            if (game.IsAtRest())
            {
                game.StepFrames(1);
                Look();
                if (game.IsAtRest())
                    return true;
            }
        }
        return false;
    }
    int Count() const { return int(seen.size()); }

private:
    GameFixture& game;
    std::vector<Entity> found;
    std::set<std::pair<int, int>> seen;
};

} // namespace Quillaby::BoosterTestSupport
