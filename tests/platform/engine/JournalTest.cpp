/*
 * Takes recorded frames through both of their journeys: to journal text and back, and from a live
 * engine through a recorder into a second engine's playback. A frame is a time step plus the input
 * events that arrived with it, and named JSON documents travel beside the frames. Exact equality
 * is expected throughout, since a replay depends on the same steps and events. Damaged text has to
 * be refused with a reason that points at the spot.
 */
#include "platform/engine/Journal.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FramePlayback.h"
#include "platform/engine/FrameRecorder.h"
#include "platform/input/FrameInput.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace Quillaby::Platform::Testing
{
namespace
{

using Input::InputEvent;
using Input::Key;
using ::testing::HasSubstr;

// Mixes the shapes a frame can take: a zero step, a run without input, steps that are whole
// microseconds and one that is not rounded, and several events in one frame. A sixtieth as a float
// is not a whole number of microseconds; storing it as 16667 would bring back a different step.
std::vector<JournalFrame> EveryKindOfFrame()
{
    const float sixtieth = 1.0f / 60.0f;
    return {
        {0.0f, {InputEvent::WindowResize(720, 1280)}},
        {sixtieth, {}},
        {sixtieth, {}},
        {sixtieth, {}},
        {0.016712f, {InputEvent::PointerDown(84.5f, 806.25f), InputEvent::PointerMove(90, 806)}},
        {MicrosecondStep(0.016712f), {InputEvent::PointerUp(176, 806)}},
        {1.0f, {InputEvent::KeyDown(Key::Pause), InputEvent::KeyDown(Key::DownLeft)}},
        {1.0f, {}},
        {0.1f, {InputEvent::Wheel(-1.5f), InputEvent::Quit()}},
    };
}

TEST(JournalTest, FramesAndDocumentsComeBackAsWritten)
{
    Journal journal;
    journal.Frames = EveryKindOfFrame();
    journal.SetDocument("start", R"({"seed": [1, 0], "store": {"a": "b\"c"}})");
    journal.SetDocument("end", "null");
    std::string error;
    const auto text = journal.Write(error);
    ASSERT_TRUE(text) << error;

    const auto read = Journal::Read(*text);
    ASSERT_TRUE(read.Value) << read.Error;
    EXPECT_EQ(read.Value->Frames, journal.Frames);
    ASSERT_TRUE(read.Value->Document("start"));
    // Documents come back as compact JSON, without the spaces they were set with. One holding null
    // still exists as the text "null", whereas a name that was never set gives a null pointer.
    EXPECT_EQ(*read.Value->Document("start"), R"({"seed":[1,0],"store":{"a":"b\"c"}})");
    EXPECT_EQ(*read.Value->Document("end"), "null");
    EXPECT_EQ(read.Value->Document("marks"), nullptr);
    // Three sixtieths in a row without input are one run; whole microseconds
    // are written as such.
    EXPECT_THAT(*text, HasSubstr(R"({"repeat":3,"step":0.01666666753590107})"));
    EXPECT_THAT(*text, HasSubstr(R"([16712,["u",176.0,806.0]])"));
}

// Positions in a reason count from zero, and place 0 of a frame with input is its step, so
// frames[0][1] is the first frame's first event. The number 1e40 is valid JSON but beyond the
// range of a float.
TEST(JournalTest, AJournalThatIsNotOneIsRefusedWithTheReason)
{
    const struct
    {
        const char* Text;
        const char* Reason;
    } cases[] = {
        {R"({"version": 1, "frames": [16667, 1666)", "truncated"},
        {R"({"version": 1, "frames": [16667]}})", "bad JSON"},
        {R"([1, 2])", "not one JSON object"},
        {R"({"frames": []})", "no version"},
        {R"({"version": 2, "frames": []})", "journal version 2, but this game reads version 1"},
        {R"({"version": 1})", "no frames"},
        {R"({"version": 1, "frames": [[]]})", "frames[0]: a frame with input starts with its step"},
        {R"({"version": 1, "frames": [16667, "x"]})", "frames[1]: a step is"},
        {R"({"version": 1, "frames": [[16667, ["d", 1]]]})", "frames[0][1]: this event holds 2"},
        {R"({"version": 1, "frames": [[16667, ["k", 20]]]})", "no such key"},
        {R"({"version": 1, "frames": [[16667, ["r", 0, 5]]]})", "at least 1 x 1"},
        {R"({"version": 1, "frames": [[16667, ["z"]]]})", "no event of kind \"z\""},
        {R"({"version": 1, "frames": [{"repeat": 0, "step": 1}]})", "a run of frames"},
        {R"({"version": 1, "frames": [{"repeat": 2}]})", "a run of frames"},
        {R"({"version": 1, "frames": [1e40]})", "a step is"},
    };
    for (const auto& damaged : cases)
    {
        const auto read = Journal::Read(damaged.Text);
        EXPECT_FALSE(read.Value) << damaged.Text;
        EXPECT_THAT(read.Error, HasSubstr(damaged.Reason)) << damaged.Text;
    }
}

// SetDocument accepts the broken text; Write is what refuses it, naming the document at fault.
TEST(JournalTest, ADocumentThatIsNotJsonIsNotWritten)
{
    Journal journal;
    journal.SetDocument("start", "{not json");
    std::string error;
    EXPECT_FALSE(journal.Write(error));
    EXPECT_THAT(error, HasSubstr("\"start\""));
}

// The game's own queued input (a key standing for a press, as the keyboard's
// pointer feed does) is not written down; a playback lets it come again.
TEST(JournalTest, TheRecorderKeepsOutsideInputAndThePlaybackGivesItBackAlone)
{
    Engine recorded;
    Input::FrameInput input;
    int presses = 0;
    // Return makes the game queue a press of its own. The hook has latched its input by then, so
    // the press arrives with the next frame.
    recorded.AddFrameStartHook(
        [&]
        {
            input.BeginFrame();
            presses += input.PrimaryPressedThisFrame();
            for (const Key key : input.KeysThisFrame())
                if (key == Key::Return)
                    input.Queue().Push(InputEvent::PointerDown(1, 2));
        });
    FrameRecorder recorder(input.Queue(), true);
    recorded.SetJournal(&recorder);
    // Stepped before Start, so this half second must not appear among the frames.
    recorded.Step(0.5f);
    recorder.Start();
    input.Queue().Push(InputEvent::KeyDown(Key::Return));
    recorded.Step(0.0166671f);
    // The game's own press is latched here, beside the finger's move.
    input.Queue().Push(InputEvent::PointerMove(5, 6));
    recorded.Step(0.02f);
    recorded.Step(0.03f);
    const std::vector<JournalFrame> frames = recorder.Stop();
    EXPECT_EQ(presses, 1);
    ASSERT_EQ(frames.size(), 3u);
    // The step was passed as 0.0166671 and is kept rounded to whole microseconds, 16667.
    EXPECT_EQ(frames[0], (JournalFrame{0.016667f, {InputEvent::KeyDown(Key::Return)}}));
    // The game's press was latched in this frame too and counted in presses, yet the outside move
    // is all that is kept.
    EXPECT_EQ(frames[1], (JournalFrame{0.02f, {InputEvent::PointerMove(5, 6)}}));
    EXPECT_EQ(frames[2], (JournalFrame{0.03f, {}}));

    Engine replayed;
    Input::FrameInput replayInput;
    int replayPresses = 0;
    std::vector<float> steps;
    std::vector<Input::ScreenPoint> positions;
    replayed.AddFrameStartHook(
        [&]
        {
            replayInput.BeginFrame();
            replayPresses += replayInput.PrimaryPressedThisFrame();
            positions.push_back(replayInput.PrimaryPosition());
            steps.push_back(replayed.GetTime().DeltaTime());
            for (const Key key : replayInput.KeysThisFrame())
                if (key == Key::Return)
                    replayInput.Queue().Push(InputEvent::PointerDown(1, 2));
        });
    FramePlayback playback(replayInput.Queue(), frames);
    replayed.SetJournal(&playback);
    EXPECT_TRUE(replayed.IsBusy());
    for (int i = 0; i < 4; ++i)
    {
        // The player's input during a replay goes nowhere.
        replayInput.Queue().Push(InputEvent::PointerDown(300, 300));
        replayed.Step(1.0f);
    }
    // The recorded Return makes the second game press again by itself. Had the journal kept that
    // press, or the pushes at 300,300 got through, the count would be higher.
    EXPECT_EQ(replayPresses, 1);
    // Recorded steps replace the 1.0 passed in for three frames; the fourth finds the playback
    // used up and takes its own.
    EXPECT_EQ(steps, (std::vector<float>{0.016667f, 0.02f, 0.03f, 1.0f}));
    EXPECT_EQ(positions[1], (Input::ScreenPoint{5, 6}));
    // The push before the fourth step is dropped as well, although no recorded frame was left for
    // it.
    EXPECT_EQ(positions[3], (Input::ScreenPoint{5, 6}));
    EXPECT_TRUE(playback.Finished());
    EXPECT_FALSE(replayed.IsBusy());
}

} // namespace
} // namespace Quillaby::Platform::Testing
