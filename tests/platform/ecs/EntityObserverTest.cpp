/*
 * Checks when the world tells its observer about destroyed entities: once per entity, while its
 * components can still be read, both for direct calls and for a buffer's playback. The recorder
 * looks back into the world during the callback and stores what it finds.
 */
#include "platform/ecs/EntityCommandBuffer.h"
#include "platform/ecs/EntityManager.h"
#include "platform/ecs/IEntityObserver.h"
#include "platform/ecs/TestComponents.h"

#include <gtest/gtest.h>
#include <vector>

namespace Quillaby::Platform::Ecs
{
namespace
{

// Records the Kind each destroyed entity still held.
class KindRecorder : public IEntityObserver
{
public:
    explicit KindRecorder(EntityManager& world) : world(world) {}

    void OnDestroying(Entity entity) override
    {
        // -1 stands for an entity without a Kind, so it still leaves a trace in the list.
        Seen.push_back(world.HasComponent<Kind>(entity) ? world.GetComponent<Kind>(entity).Value
                                                        : -1);
    }

    std::vector<int> Seen;

private:
    EntityManager& world;
};

TEST(EntityObserver, SeesEveryDestroyedEntityWithItsComponentsOnceAndNothingAfterRemoval)
{
    EntityManager world;
    KindRecorder recorder(world);
    world.SetObserver(&recorder);
    const Entity immediate = world.CreateEntity(Kind{7});
    const Entity bare = world.CreateEntity();
    const Entity deferred = world.CreateEntity(Kind{9});

    world.DestroyEntity(immediate);
    // The handle is already stale, so this must not report 7 again.
    world.DestroyEntity(immediate);
    world.DestroyEntity(bare);
    EntityCommandBuffer commands;
    commands.DestroyEntity(deferred);
    commands.Playback(world);
    EXPECT_EQ(recorder.Seen, (std::vector<int>{7, -1, 9}));

    // Detached, the recorder must miss the entity with Kind 1 and stay at three entries.
    world.SetObserver(nullptr);
    world.DestroyEntity(world.CreateEntity(Kind{1}));
    EXPECT_EQ(recorder.Seen.size(), 3u);
}

} // namespace
} // namespace Quillaby::Platform::Ecs
