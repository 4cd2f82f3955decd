/*
 * Checks how queued pointer, wheel and window events become the state that one frame sees. Events
 * are pushed first and BeginFrame then takes them in, so whatever is pushed between two calls
 * belongs to the same frame. Pressed and released are edges that last a single frame, while held
 * and the pointer position carry over. The cases concentrate on several events landing in one
 * frame, where looking at the final state alone would lose a press or a release.
 */
#include "platform/input/FrameInput.h"

#include <gtest/gtest.h>
#include <vector>

namespace Quillaby::Platform::Input
{
namespace
{

// Expected values are written as bare braces in this field order: pressed, held, released.
struct Latch
{
    bool Pressed;
    bool Held;
    bool Released;
};

// An empty list still begins a frame, which is how the tests let the edges of the frame before
// expire.
Latch Step(FrameInput& input, std::initializer_list<InputEvent> events)
{
    for (const InputEvent& event : events)
        input.Queue().Push(event);
    input.BeginFrame();
    return {input.PrimaryPressedThisFrame(), input.PrimaryHeld(), input.PrimaryReleasedThisFrame()};
}

void ExpectLatch(Latch actual, Latch expected, int frame)
{
    EXPECT_EQ(actual.Pressed, expected.Pressed) << "frame " << frame;
    EXPECT_EQ(actual.Held, expected.Held) << "frame " << frame;
    EXPECT_EQ(actual.Released, expected.Released) << "frame " << frame;
}

TEST(FrameInputTest, PressHoldReleaseAcrossFrames)
{
    FrameInput input;
    ExpectLatch(Step(input, {InputEvent::PointerDown(5, 6)}), {true, true, false}, 0);
    ExpectLatch(Step(input, {}), {false, true, false}, 1);
    ExpectLatch(Step(input, {InputEvent::PointerMove(7, 8)}), {false, true, false}, 2);
    EXPECT_EQ(input.PrimaryPosition(), (ScreenPoint{7, 8}));
    // A release also moves the pointer, here from (7, 8) to (9, 10).
    ExpectLatch(Step(input, {InputEvent::PointerUp(9, 10)}), {false, false, true}, 3);
    EXPECT_EQ(input.PrimaryPosition(), (ScreenPoint{9, 10}));
    ExpectLatch(Step(input, {}), {false, false, false}, 4);
}

TEST(FrameInputTest, ThePathHoldsEveryReportedPositionAfterWhereTheFrameBegan)
{
    FrameInput input;
    Step(input, {InputEvent::PointerDown(5, 6)});
    Step(input, {InputEvent::PointerMove(7, 8), InputEvent::Wheel(1), InputEvent::PointerMove(9, 8),
                 InputEvent::PointerUp(11, 8)});
    const std::vector<ScreenPoint> path(input.PrimaryPath().begin(), input.PrimaryPath().end());
    // The first point is where the previous frame ended. The wheel event between the moves adds no
    // point, but the release adds its own.
    EXPECT_EQ(path, (std::vector<ScreenPoint>{{5, 6}, {7, 8}, {9, 8}, {11, 8}}));
    Step(input, {});
    // Without events the path still holds the resting position, so front() is valid on a quiet
    // frame.
    EXPECT_EQ(input.PrimaryPath().size(), 1u);
    EXPECT_EQ(input.PrimaryPath().front(), (ScreenPoint{11, 8}));
}

TEST(FrameInputTest, DownAndUpInOneFrameAreBothKept)
{
    FrameInput input;
    // A tap shorter than a frame sets both edges although held is already false; code that polls
    // held alone would miss it.
    ExpectLatch(Step(input, {InputEvent::PointerDown(1, 1), InputEvent::PointerUp(1, 1)}),
                {true, false, true}, 0);
    ExpectLatch(Step(input, {}), {false, false, false}, 1);
}

TEST(FrameInputTest, UpThenDownInOneFrameLeavesThePointerHeld)
{
    FrameInput input;
    Step(input, {InputEvent::PointerDown(1, 1)});
    // The same two edges as a quick tap, but the order was up then down, so held ends true. Held
    // is what tells the two cases apart.
    ExpectLatch(Step(input, {InputEvent::PointerUp(1, 1), InputEvent::PointerDown(4, 4)}),
                {true, true, true}, 1);
    ExpectLatch(Step(input, {}), {false, true, false}, 2);
}

TEST(FrameInputTest, StrayUpAndRepeatedDownDoNotToggle)
{
    FrameInput input;
    // With nothing pressed, an up gives no release edge; likewise a second down while held gives
    // no new press edge.
    ExpectLatch(Step(input, {InputEvent::PointerUp(1, 1)}), {false, false, false}, 0);
    Step(input, {InputEvent::PointerDown(1, 1)});
    ExpectLatch(Step(input, {InputEvent::PointerDown(2, 2)}), {false, true, false}, 2);
}

TEST(FrameInputTest, WheelQuitAndResizeAreLatched)
{
    FrameInput input;
    Step(input, {InputEvent::Wheel(1.5f), InputEvent::Wheel(0.5f),
                 InputEvent::WindowResize(720, 1280), InputEvent::Quit()});
    // Wheel steps within a frame add up, 1.5 + 0.5 = 2, and start from zero again in the next.
    EXPECT_FLOAT_EQ(input.WheelThisFrame(), 2.0f);
    EXPECT_EQ(input.ScreenWidth(), 720);
    EXPECT_EQ(input.ScreenHeight(), 1280);
    EXPECT_TRUE(input.QuitRequested());
    EXPECT_TRUE(input.HadEvents());
    Step(input, {});
    EXPECT_FLOAT_EQ(input.WheelThisFrame(), 0.0f);
    EXPECT_FALSE(input.HadEvents());
}

} // namespace
} // namespace Quillaby::Platform::Input
