/*
 * Plays prepared pointer scripts into an input queue, one frame per PushNextFrame call, and checks
 * what arrives. Script calls gather events into the current frame until NextFrame starts another.
 * Two tests pass the queue on through FrameInput, so they also cover the press and release edges a
 * game would see; the other looks at the raw queue.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/input/FrameInput.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Input
{
namespace
{

TEST(ScriptedInputTest, PlaysADragFrameByFrame)
{
    ScriptedInput script;
    // Three frames: the press, a move, then a move together with the release. Release takes no
    // position and happens at the last one, (50, 20).
    script.PressAt(10, 20).NextFrame().MoveTo(30, 20).NextFrame().MoveTo(50, 20).Release();
    FrameInput input;

    ASSERT_TRUE(script.PushNextFrame(input.Queue()));
    input.BeginFrame();
    EXPECT_TRUE(input.PrimaryPressedThisFrame());
    EXPECT_EQ(input.PrimaryPosition(), (ScreenPoint{10, 20}));

    ASSERT_TRUE(script.PushNextFrame(input.Queue()));
    input.BeginFrame();
    EXPECT_TRUE(input.PrimaryHeld());
    EXPECT_FALSE(input.PrimaryPressedThisFrame());
    EXPECT_EQ(input.PrimaryPosition(), (ScreenPoint{30, 20}));

    ASSERT_TRUE(script.PushNextFrame(input.Queue()));
    input.BeginFrame();
    EXPECT_TRUE(input.PrimaryReleasedThisFrame());
    EXPECT_EQ(input.PrimaryPosition(), (ScreenPoint{50, 20}));

    EXPECT_TRUE(script.Finished());
    // A finished script returns false and leaves the queue untouched, so the call can serve as a
    // loop condition.
    EXPECT_FALSE(script.PushNextFrame(input.Queue()));
    EXPECT_TRUE(input.Queue().Empty());
}

TEST(ScriptedInputTest, EmptyFramesPushNothing)
{
    ScriptedInput script;
    // The leading NextFrame makes an empty first frame. It still returns true, otherwise a pause
    // in a script would look like its end.
    script.NextFrame().PressAt(1, 2);
    InputQueue queue;
    ASSERT_TRUE(script.PushNextFrame(queue));
    EXPECT_TRUE(queue.Empty());
    ASSERT_TRUE(script.PushNextFrame(queue));
    ASSERT_EQ(queue.Events().size(), 1u);
    EXPECT_EQ(queue.Events()[0].Type, InputEventType::PointerDown);
}

TEST(ScriptedInputTest, DragPressesMovesOnePointPerFrameAndReleases)
{
    const ScreenPoint cells[] = {{10, 10}, {20, 10}, {30, 20}};
    ScriptedInput script;
    // The release shares frame 2 with the move to the last point. The press that follows falls in
    // frame 3, so Drag closes its own last frame.
    script.Drag(cells).PressAt(5, 5);
    FrameInput input;
    std::vector<ScreenPoint> positions;
    std::vector<int> pressedFrames;
    std::vector<int> releasedFrames;
    for (int frame = 0; script.PushNextFrame(input.Queue()); ++frame)
    {
        input.BeginFrame();
        positions.push_back(input.PrimaryPosition());
        if (input.PrimaryPressedThisFrame())
            pressedFrames.push_back(frame);
        if (input.PrimaryReleasedThisFrame())
            releasedFrames.push_back(frame);
    }
    EXPECT_EQ(positions, (std::vector<ScreenPoint>{{10, 10}, {20, 10}, {30, 20}, {5, 5}}));
    EXPECT_EQ(pressedFrames, (std::vector<int>{0, 3}));
    EXPECT_EQ(releasedFrames, std::vector<int>{2});
}

} // namespace
} // namespace Quillaby::Platform::Input
