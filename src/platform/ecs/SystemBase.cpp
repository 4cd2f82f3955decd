/*
 * Runs one system's turn: the update rule is tested, then OnUpdate runs, then its recorded
 * commands are applied; a skipped turn leaves commands already in the buffer waiting.
 */
#include "platform/ecs/SystemBase.h"

#include "platform/ecs/World.h"

#include <algorithm>
#include <cassert>

namespace Quillaby::Platform::Ecs
{

void SystemBase::Update()
{
    if (!ShouldUpdate())
    {
        return;
    }
    OnUpdate();
    postUpdateCommands.Playback(World());
}

bool SystemBase::ShouldUpdate() const
{
    return Enabled && (AlwaysUpdate || queries.empty() ||
                       std::any_of(queries.begin(), queries.end(),
                                   [](const EntityQuery& query) { return !query.IsEmpty(); }));
}

World& SystemBase::World() const
{
    assert(world && "the world is reachable from OnCreate on");
    return *world;
}

EntityQuery SystemBase::GetEntityQuery(const EntityQueryDesc& desc)
{
    EntityQuery query = World().Query(desc);
    // ShouldUpdate reads this list, so registering a first query makes an otherwise unconditional
    // system wait for a match.
    queries.push_back(query);
    return query;
}

} // namespace Quillaby::Platform::Ecs
