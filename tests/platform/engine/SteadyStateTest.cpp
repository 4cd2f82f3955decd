#include "platform/engine/Engine.h"
#include "platform/scene/ComponentProxy.h"
#include "platform/scene/EntityLink.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace
{

std::atomic<bool> counting = false;
std::atomic<int> allocations = 0;

} // namespace

// Counting needs the global operators replaced; GCC then mistakes the free()
// in the replacement delete for a mismatch wherever it inlines one.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace Quillaby::Platform::Testing
{
namespace
{

struct Health
{
    int Points = 0;
};

// Toggles a pooled-style object every frame, as pools do with tiles.
class Toggler : public Behaviour
{
public:
    explicit Toggler(GameObject& tile) : tile(tile) {}

protected:
    void Update(float) override { tile.SetActive(!tile.ActiveSelf()); }

private:
    GameObject& tile;
};

TEST(SteadyState, FramesDoNotAllocate)
{
    Engine engine;
    Scene& scene = engine.ActiveScene();
    int hookRuns = 0;
    engine.AddFrameStartHook([&hookRuns] { ++hookRuns; });
    GameObject& tile = scene.CreateObject("Tile");
    tile.AddComponent<ComponentProxy<Health>>(Health{3});
    tile.AddComponent<EntityLink>();
    for (int i = 0; i < 20; ++i)
        scene.CreateObject("Toggle").AddComponent<Toggler>(tile);
    engine.GetTweener().MoveLocal(tile, {100.0f, 0.0f, 0.0f}, 60.0f);
    Sequence& sequence = engine.GetTweener().CreateSequence(tile);
    sequence.AppendInterval(1.0f).Append(engine.GetTweener().Scale(tile, {2.0f, 2.0f}, 60.0f));
    engine.GetScheduler().WaitSeconds(tile, 60.0f, [] {});
    engine.GetScheduler().Start(tile).EveryFrame([] { return true; });

    engine.StepFrames(10);
    counting = true;
    engine.StepFrames(120);
    counting = false;

    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(hookRuns, 130);
    EXPECT_TRUE(engine.IsBusy());
}

} // namespace
} // namespace Quillaby::Platform::Testing
