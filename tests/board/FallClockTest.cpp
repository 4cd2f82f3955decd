#include "board/FallClock.h"

#include "platform/tween/TweenFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Ecs::Entity;

constexpr float FallSeconds = 0.3f;

struct FrameRate
{
    std::string Name;
    float Step = 0.0f;
};

void PrintTo(const FrameRate& rate, std::ostream* out)
{
    *out << rate.Name;
}

class FallClockTimingTest : public Platform::Testing::TweenFixture,
                            public ::testing::WithParamInterface<FrameRate>
{
};

// The fall's pictures are tweens of the same duration; the rules must land
// the piece in the very frame its picture arrives, at any frame rate.
TEST_P(FallClockTimingTest, LandsInTheFrameTheFallTweenCompletes)
{
    const float step = GetParam().Step;
    FallClock clock;
    int tweenFrame = -1;
    int landFrame = -1;
    int endFrame = -1;
    int frame = 0;
    // As in a frame: the clock steps after the fall starts, the tweens after both.
    for (frame = 0; frame < 200 && endFrame < 0; ++frame)
    {
        time.BeginFrame(step);
        if (frame == 0)
        {
            tweener.Move(target, {1.0f, 0.0f, 0.0f}, FallSeconds)
                .OnComplete([&] { tweenFrame = frame; });
            clock.StartBatch(FallSeconds);
            clock.Drop({Entity{3, 1}, target.Ref(), {}});
        }
        clock.Step(
            step, [&](const FallClock::Piece&) { landFrame = frame; }, [&] { endFrame = frame; });
        tweener.Update(step);
    }

    ASSERT_GE(tweenFrame, 1);
    EXPECT_EQ(landFrame, tweenFrame);
    EXPECT_EQ(endFrame, tweenFrame);
    EXPECT_FALSE(clock.IsFalling());
}

INSTANTIATE_TEST_SUITE_P(Rates, FallClockTimingTest,
                         ::testing::Values(FrameRate{"Hz60", 1.0f / 60.0f},
                                           FrameRate{"Hz30", 1.0f / 30.0f},
                                           FrameRate{"Hz144", 1.0f / 144.0f},
                                           FrameRate{"Uneven", 0.07f},
                                           FrameRate{"OneLongFrame", 1.0f}),
                         [](const auto& info) { return info.param.Name; });

// Each batch lands whole, pieces in the order they fell, then its fall ends;
// an earlier batch lands first, and a batch started since the last step waits.
TEST(FallClockTest, LandsBatchByBatchInOrder)
{
    FallClock clock;
    std::vector<std::string> log;
    const auto step = [&](float seconds)
    {
        clock.Step(
            seconds,
            [&](const FallClock::Piece& piece)
            { log.push_back("land " + std::to_string(piece.Tile.Index)); },
            [&] { log.push_back("end"); });
    };
    clock.StartBatch(FallSeconds);
    clock.Drop({Entity{1, 1}, {}, {}});
    clock.Drop({Entity{2, 1}, {}, {}});
    step(0.0f);
    step(0.1f);
    clock.StartBatch(FallSeconds);
    clock.Drop({Entity{3, 1}, {}, {}});
    step(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"land 1", "land 2", "end"}));
    EXPECT_TRUE(clock.IsFalling());

    step(FallSeconds);
    EXPECT_EQ(log, (std::vector<std::string>{"land 1", "land 2", "end", "land 3", "end"}));
    EXPECT_FALSE(clock.IsFalling());
}

TEST(FallClockTest, ClearedBatchesNeverLand)
{
    FallClock clock;
    int calls = 0;
    clock.StartBatch(FallSeconds);
    clock.Drop({Entity{1, 1}, {}, {}});
    clock.Step(
        0.0f, [&](const FallClock::Piece&) { ++calls; }, [&] { ++calls; });
    clock.Clear();
    clock.Step(
        1.0f, [&](const FallClock::Piece&) { ++calls; }, [&] { ++calls; });

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(clock.IsFalling());
}

} // namespace
} // namespace Quillaby
