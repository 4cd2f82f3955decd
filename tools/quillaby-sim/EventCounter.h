#pragma once

#include "platform/ecs/Entity.h"
#include "platform/ecs/IEntityObserver.h"

#include <map>
#include <string>
#include <unordered_set>

namespace Quillaby::Platform::Ecs
{
class World;
}

namespace Quillaby::Sim
{

// Counts the destruction events of a step. Each event entity is counted once:
// when its consumer (a goal tracking system) destroys it, or, for one still
// waiting at the end of the step, by Flush, which remembers it so that its
// later destruction does not count it again.
class EventCounter : public Platform::Ecs::IEntityObserver
{
public:
    // Member names of the event's Type, per group ("tiles", "slots",
    // "blockers", "collectibles"), zero counts left out.
    using Counts = std::map<std::string, std::map<std::string, int>>;

    explicit EventCounter(Platform::Ecs::World& world);
    ~EventCounter() override;
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    void OnDestroying(Platform::Ecs::Entity entity) override;

    // Counts the events still alive, then hands over the step's counts and starts afresh.
    Counts TakeCounts();
    // MatchHappenedEvents raised since the last call, consumed or still waiting.
    int TakeMatches();

private:
    void Count(Platform::Ecs::Entity entity);

    Platform::Ecs::World& world;
    Counts counts;
    std::unordered_set<Platform::Ecs::Entity> countedAlive;
    std::unordered_set<Platform::Ecs::Entity> matchesSeen;
    int matchesDestroyed = 0;
};

} // namespace Quillaby::Sim
