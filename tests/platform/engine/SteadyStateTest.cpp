/*
 * Checks that running frames allocate no heap memory once the engine has warmed up. Both tests
 * follow one order: build a scene, register a frame-start hook, step ten frames, create an
 * allocation counter, step 120 more and read the counter. The first keeps a fixed set of
 * long-running work alive, while the second starts new short work from the hook in each frame.
 * Expectations on hook and callback counts prove that the measured frames really did something.
 */
#include "platform/engine/Engine.h"
#include "platform/scene/ComponentProxy.h"
#include "platform/scene/EntityLink.h"
#include "support/AllocationCounterOperators.h"

#include <gtest/gtest.h>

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
    // An even number of flips per frame returns the tile to the active state it began the frame
    // with, so the tile's own tweens and timers see a steady owner.
    for (int i = 0; i < 20; ++i)
        scene.CreateObject("Toggle").AddComponent<Toggler>(tile);
    engine.GetTweener().MoveLocal(tile, {100.0f, 0.0f, 0.0f}, 60.0f);
    Sequence& sequence = engine.GetTweener().CreateSequence(tile);
    sequence.AppendInterval(1.0f).Append(engine.GetTweener().Scale(tile, {2.0f, 2.0f}, 60.0f));
    engine.GetScheduler().WaitSeconds(tile, 60.0f, [] {});
    engine.GetScheduler().Start(tile).EveryFrame([] { return true; });

    engine.StepFrames(10);
    // Created after the warm-up, so that first-use growth in the ten frames above is not counted.
    Quillaby::Testing::AllocationCounter allocations;
    engine.StepFrames(120);

    EXPECT_EQ(allocations.Count(), 0);
    // The hook also ran during the warm-up: 10 + 120 = 130.
    EXPECT_EQ(hookRuns, 130);
    EXPECT_TRUE(engine.IsBusy());
}

// The game's falling tiles and sounds: each frame starts a tween with an
// OnComplete, an end-of-fall sequence and a timed step, all finished soon after.
TEST(SteadyState, TweensSequencesAndStepsStartedEveryFrameDoNotAllocateOnceWarm)
{
    Engine engine;
    GameObject& tile = engine.ActiveScene().CreateObject("Tile");
    int landed = 0;
    int fallsEnded = 0;
    int soundsEnded = 0;
    engine.AddFrameStartHook(
        [&]
        {
            engine.GetTweener()
                .Move(tile, {1.0f, 0.0f, 0.0f}, Time::FixedStep)
                .OnComplete([ref = tile.Ref(), &landed] { landed += ref.IsAlive(); });
            engine.GetTweener()
                .CreateSequence(tile)
                .AppendInterval(Time::FixedStep)
                .AppendCallback([ref = tile.Ref(), &fallsEnded] { fallsEnded += ref.IsAlive(); });
            engine.GetScheduler().Invoke(tile, Time::FixedStep, [&soundsEnded] { ++soundsEnded; });
        });

    engine.StepFrames(10);
    Quillaby::Testing::AllocationCounter allocations;
    engine.StepFrames(120);

    EXPECT_EQ(allocations.Count(), 0);
    // The warm-up starts work too, 130 of each kind in total, which leaves a margin of ten for
    // work still running when stepping stops.
    EXPECT_GE(landed, 120);
    EXPECT_GE(fallsEnded, 120);
    EXPECT_GE(soundsEnded, 120);
}

} // namespace
} // namespace Quillaby::Platform::Testing
