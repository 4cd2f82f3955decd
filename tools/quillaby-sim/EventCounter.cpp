/*
 * Tallies what the game destroys, collects and matches by watching its event entities. An event is
 * counted either when its entity is destroyed or when TakeCounts finds it still alive, whichever
 * comes first, and countedAlive keeps it from counting twice. Matches follow the same scheme with
 * their own set and counter, so TakeCounts and TakeMatches can be called independently.
 */
#include "EventCounter.h"

#include "core/EnumNames.h"
#include "core/events/BlockerDestroyedEvent.h"
#include "core/events/CollectibleCollectedEvent.h"
#include "core/events/MatchHappenedEvent.h"
#include "core/events/SlotDestroyedEvent.h"
#include "core/events/TileDestroyedEvent.h"
#include "platform/ecs/World.h"

#include <utility>

namespace Quillaby::Sim
{

namespace
{

template <class TEvent>
void CountEvent(Platform::Ecs::World& world, Platform::Ecs::Entity entity,
                std::map<std::string, int>& group)
{
    if (world.HasComponent<TEvent>(entity))
        ++group[std::string(EnumName(world.GetComponent<TEvent>(entity).Type))];
}

} // namespace

EventCounter::EventCounter(Platform::Ecs::World& world) : world(world)
{
    // The world is handed a pointer to this object, which the destructor takes back; the world
    // must therefore outlive the counter.
    world.SetObserver(this);
}

EventCounter::~EventCounter()
{
    world.SetObserver(nullptr);
}

void EventCounter::OnDestroying(Platform::Ecs::Entity entity)
{
    // Erasing both asks whether the entity was already counted alive and drops its mark, which is
    // of no use once the entity is gone.
    if (countedAlive.erase(entity) == 0)
        Count(entity);
    if (world.HasComponent<MatchHappenedEvent>(entity) && matchesSeen.erase(entity) == 0)
        ++matchesDestroyed;
}

void EventCounter::Count(Platform::Ecs::Entity entity)
{
    CountEvent<TileDestroyedEvent>(world, entity, counts["tiles"]);
    CountEvent<SlotDestroyedEvent>(world, entity, counts["slots"]);
    CountEvent<BlockerDestroyedEvent>(world, entity, counts["blockers"]);
    CountEvent<CollectibleCollectedEvent>(world, entity, counts["collectibles"]);
}

EventCounter::Counts EventCounter::TakeCounts()
{
    const auto countWaiting = [this](Platform::Ecs::Entity entity)
    {
        // An entity with several of these events is met by several queries, but Count tallies all
        // its groups at once, so only the first meeting may count.
        if (countedAlive.insert(entity).second)
            Count(entity);
    };
    world.Query<TileDestroyedEvent>().ForEach(countWaiting);
    world.Query<SlotDestroyedEvent>().ForEach(countWaiting);
    world.Query<BlockerDestroyedEvent>().ForEach(countWaiting);
    world.Query<CollectibleCollectedEvent>().ForEach(countWaiting);
    Counts taken;
    // Count creates all four groups even when it adds to one, so empty ones are left out.
    for (auto& [group, members] : counts)
        if (!members.empty())
            taken[group] = std::move(members);
    counts.clear();
    return taken;
}

int EventCounter::TakeMatches()
{
    // Takes the destroyed matches and resets their number, then adds the living ones not seen
    // before.
    int fresh = std::exchange(matchesDestroyed, 0);
    world.Query<MatchHappenedEvent>().ForEach(
        [&](Platform::Ecs::Entity entity) { fresh += matchesSeen.insert(entity).second ? 1 : 0; });
    return fresh;
}

} // namespace Quillaby::Sim
