/*
 * Runs tweens and sequences in frames of 0.1 s and checks positions, callbacks and running counts
 * at chosen frames. A tween is started on an object, shaped by chained setters and then advanced
 * by the fixture's frames until it completes, is killed or loses its target. A sequence takes
 * tweens over and plays them on its own timeline. Later tests check that finished objects are
 * reused with default settings and that steady use stops allocating.
 */
#include "platform/tween/TweenFixture.h"
#include "support/AllocationCounterOperators.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace Quillaby::Platform::Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::FloatNear;

using TweenerTest = TweenFixture;

TEST_F(TweenerTest, MoveFollowsItsEasingAndCompletesOnce)
{
    int completions = 0;
    tweener.MoveLocal(target, {10.0f, 4.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
    tweener.MoveLocal(scene.CreateObject("Linear"), {10.0f, 0.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear);

    Frames(5);
    // OutQuad at half time is 0.75, so 10 units give 7.5, while the linear tween stands at 5.
    EXPECT_NEAR(X(), 7.5f, 1e-4f) << "default easing OutQuad at half time";
    EXPECT_NEAR(scene.Find("Linear")->GetTransform().LocalPosition.X, 5.0f, 1e-4f);
    EXPECT_EQ(completions, 0);

    Frames(5);
    // Compared exactly: the last step must land on the end value itself, without the rounding of
    // ten summed steps.
    EXPECT_EQ(target.GetTransform().LocalPosition, (Vector3{10.0f, 4.0f, 0.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweener.RunningCount(), 0);
    Frames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenerTest, DelayedTweenStartsFromWhereTheTargetIsAfterTheDelay)
{
    tweener.MoveLocal(target, {10.0f, 0.0f, 0.0f}, 0.2f).SetDelay(0.3f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // Moved while the delay still runs. The start value must be read when the delay ends, in frame
    // 3, so frame 4 is halfway from 6 to 10, which is 8.
    target.GetTransform().LocalPosition.X = 6.0f;
    Frames(1);
    EXPECT_NEAR(X(), 6.0f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(X(), 8.0f, 1e-4f);
}

TEST_F(TweenerTest, WorldMoveScaleAndFloatProperties)
{
    GameObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().LocalPosition = {100.0f, 0.0f, 0.0f};
    target.SetParent(&parent);
    float opacity = 1.0f;

    tweener.Move(target, {50.0f, 5.0f, 0.0f}, 0.5f);
    tweener.Scale(target, {2.0f, 3.0f}, 0.5f);
    tweener.To(
        target, [&] { return opacity; }, [&](float value) { opacity = value; }, 0.25f, 0.5f);
    // Five frames cover the 0.5 s, and the sixth leaves room for rounding in the summed time.
    Frames(6);

    EXPECT_EQ(target.GetTransform().Position(), (Vector3{50.0f, 5.0f, 0.0f}));
    // The parent stands at 100, so a world X of 50 is a local X of -50.
    EXPECT_EQ(target.GetTransform().LocalPosition, (Vector3{-50.0f, 5.0f, 0.0f}));
    EXPECT_EQ(target.GetTransform().LocalScale, (Vector2{2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(opacity, 0.25f);
}

TEST_F(TweenerTest, SequenceRunsItsItemsOnOneTimeline)
{
    std::vector<std::string> events;
    GameObject& other = scene.CreateObject("Other");
    Sequence& sequence = tweener.CreateSequence(target);
    sequence.Append(
        tweener.MoveLocal(target, {1.0f, 0.0f, 0.0f}, 0.2f)
            .OnComplete([&] { events.push_back("moved@" + std::to_string(time.FrameCount())); }));
    // Join starts together with the tween appended before it. The longer of the two, 0.4 s, sets
    // where the interval begins, which gives 0.4 + 0.3 = 0.7 s in total.
    sequence.Join(tweener.Scale(other, {0.0f, 0.0f}, 0.4f).SetEase(Ease::Linear));
    sequence.AppendInterval(0.3f);
    sequence.AppendCallback([&]
                            { events.push_back("callback@" + std::to_string(time.FrameCount())); });
    sequence.OnComplete([&] { events.push_back("done@" + std::to_string(time.FrameCount())); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);
    // The two tweens belong to the sequence now and no longer count on their own.
    EXPECT_EQ(tweener.RunningCount(), 1);

    Frames(3);
    // After 0.3 of 0.4 s the linear scale has gone three quarters of the way from 1 to 0.
    EXPECT_THAT(other.GetTransform().LocalScale.X, FloatNear(0.25f, 1e-4f)) << "joined, running";
    Frames(6);
    // The callback sits at the very end of the timeline, so it shares frame 7 with the completion
    // and must come before it.
    EXPECT_THAT(events, ElementsAre("moved@2", "callback@7", "done@7"));
    EXPECT_EQ(tweener.RunningCount(), 0);
}

TEST_F(TweenerTest, TweensDieWithTheirTargetOrByKill)
{
    int completions = 0;
    GameObject& doomed = scene.CreateObject("Doomed");
    tweener.MoveLocal(doomed, {1.0f, 0.0f, 0.0f}, 0.2f).OnComplete([&] { ++completions; });
    tweener.CreateSequence(doomed).AppendInterval(0.1f).AppendCallback([&] { ++completions; });
    tweener.MoveLocal(target, {1.0f, 0.0f, 0.0f}, 0.2f).OnComplete([&] { ++completions; });
    EXPECT_EQ(tweener.RunningCount(), 3);

    scene.Destroy(doomed);
    // Both the tween and the sequence of the destroyed object leave the count at once, before any
    // frame has run.
    EXPECT_EQ(tweener.RunningCount(), 1);
    // Kill returns how many it ended. Without the complete flag the target stays where it is and
    // the completion callback is dropped.
    EXPECT_EQ(tweener.Kill(target), 1);
    EXPECT_FALSE(tweener.IsTweening(target));
    Frames(5);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(TweenerTest, KillWithCompleteJumpsToTheEnd)
{
    int completions = 0;
    tweener.MoveLocal(target, {4.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
    Frames(2);
    // With the flag set, the end value and the callback are applied inside this call, and the next
    // frame must not repeat them.
    EXPECT_EQ(tweener.Kill(target, true), 1);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_EQ(completions, 1);
    Frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenerTest, FinishedTweensAreReusedAsNew)
{
    int oldCallbacks = 0;
    ValueTween& first = tweener.MoveLocal(target, {10.0f, 0.0f, 0.0f}, 0.1f);
    // These settings differ from the defaults on purpose: a leftover delay or easing would spoil
    // the 7.5 expected from the reused tween below.
    first.SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([&] { ++oldCallbacks; });
    Sequence& firstSequence = tweener.CreateSequence(target);
    firstSequence.AppendInterval(0.1f).AppendCallback([&] { ++oldCallbacks; });
    Frames(3);
    ASSERT_EQ(oldCallbacks, 2);
    target.GetTransform().LocalPosition = {};

    ValueTween& second = tweener.MoveLocal(target, {10.0f, 0.0f, 0.0f}, 1.0f);
    Sequence& secondSequence = tweener.CreateSequence(target);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(&secondSequence, &firstSequence);
    // A reused sequence must have lost its old interval and callback, otherwise its duration would
    // still be 0.1 s.
    EXPECT_FLOAT_EQ(secondSequence.Duration(), 0.0f);
    Frames(5);
    EXPECT_NEAR(X(), 7.5f, 1e-4f) << "no delay left, default easing";
    Frames(5);
    EXPECT_EQ(oldCallbacks, 2) << "the old callbacks went with their tweens";
}

TEST_F(TweenerTest, TweensStartedEveryFrameStopAllocatingOnceWarm)
{
    int moved = 0;
    int sequenced = 0;
    // Captures bigger than std::function keeps in place.
    const auto startAll = [&]
    {
        tweener.MoveLocal(target, {1.0f, 0.0f, 0.0f}, 0.1f)
            .OnComplete([ref = target.Ref(), &moved] { moved += ref.IsAlive(); });
        tweener.CreateSequence(target)
            .Append(tweener.Scale(target, {2.0f, 2.0f}, 0.1f))
            .AppendInterval(0.1f)
            .AppendCallback([ref = target.Ref(), &sequenced] { sequenced += ref.IsAlive(); });
        Frames(1);
    };
    // The warm-up lets finished objects and internal storage build up for reuse before counting
    // starts.
    for (int i = 0; i < 10; ++i)
        startAll();

    Quillaby::Testing::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i)
        startAll();
    EXPECT_EQ(allocations.Count(), 0);
    // A move lasts exactly one frame, so the 10 warm-up calls and the 100 counted ones have all
    // completed.
    EXPECT_EQ(moved, 110);
    // A sequence lasts 0.2 s and outlives the call that started it, so the last may still be
    // running here. Hence a lower bound.
    EXPECT_GE(sequenced, 100);
}

} // namespace
} // namespace Quillaby::Platform::Testing
