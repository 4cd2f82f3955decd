/*
 * Feeds hand-made SDL events to the translator and checks the input events it queues, with all
 * positions in pixels. Mouse and window events come in window units and need scaling, while
 * fingers come as fractions of the window. Touches are followed one finger at a time, and mouse
 * events that SDL derives from a touch are dropped. The translator has to know the window size
 * before positions mean anything, so the fixture sets it first.
 */
#include "platform/input/SdlInputTranslator.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

namespace Quillaby::Platform::Input
{
namespace
{

// SDL_Event is a union, so it is cleared first and the fields of the matching member are then
// filled in.
SDL_Event MouseButton(Uint32 type, Sint32 x, Sint32 y, Uint32 which = 0)
{
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Here x and y are fractions from 0 to 1, as SDL reports touches, not window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class SdlInputTranslatorTest : public ::testing::Test
{
protected:
    // A window of 360 x 640 units over 720 x 1280 pixels, so one unit is 2 pixels.
    void SetUp() override { translator.SetWindowSize(360, 640, 720, 1280); }

    // A failed EXPECT does not stop the test, so an empty queue yields a default event; front() on
    // it would be undefined. Tests clear the queue between steps to keep the count at one.
    InputEvent Only() const
    {
        EXPECT_EQ(queue.Events().size(), 1u);
        return queue.Events().empty() ? InputEvent{} : queue.Events().front();
    }

    SdlInputTranslator translator;
    InputQueue queue;
};

TEST_F(SdlInputTranslatorTest, MouseButtonsBecomePointerEventsInPixels)
{
    EXPECT_TRUE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), queue));
    InputEvent down = Only();
    EXPECT_EQ(down.Type, InputEventType::PointerDown);
    EXPECT_FLOAT_EQ(down.X, 200);
    EXPECT_FLOAT_EQ(down.Y, 400);
    queue.Clear();
    SDL_Event right = MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1);
    // Just the left button acts as the pointer; for the right one the translator returns false and
    // queues nothing.
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(translator.Translate(right, queue));
    EXPECT_TRUE(queue.Empty());
}

TEST_F(SdlInputTranslatorTest, FirstFingerIsThePrimaryPointer)
{
    translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), queue);
    InputEvent down = Only();
    EXPECT_EQ(down.Type, InputEventType::PointerDown);
    // Fractions are multiplied by the pixel size: 0.5 × 720 = 360 and 0.25 × 1280 = 320.
    EXPECT_FLOAT_EQ(down.X, 360);
    EXPECT_FLOAT_EQ(down.Y, 320);
    queue.Clear();

    // While finger 7 is down, another finger must neither press, move nor release the pointer.
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), queue));
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), queue));
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), queue));
    EXPECT_TRUE(queue.Empty());

    translator.Translate(Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), queue);
    EXPECT_EQ(Only().Type, InputEventType::PointerMove);
    queue.Clear();
    translator.Translate(Finger(SDL_FINGERUP, 7, 0.75f, 0.5f), queue);
    EXPECT_EQ(Only().Type, InputEventType::PointerUp);
    queue.Clear();

    // Finger 7 has lifted, so the next finger to touch becomes the pointer, whatever its id.
    translator.Translate(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f), queue);
    EXPECT_EQ(Only().Type, InputEventType::PointerDown);
}

TEST_F(SdlInputTranslatorTest, MouseEventsSynthesisedFromTouchAreIgnored)
{
    // SDL marks mouse events it makes from touches with this id. Passing them on would report each
    // touch twice.
    EXPECT_FALSE(
        translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), queue));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(translator.Translate(motion, queue));
    EXPECT_TRUE(queue.Empty());
}

TEST_F(SdlInputTranslatorTest, ResizeReportsPixelsAndRescalesLaterEvents)
{
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The new size is in window units; the scale of 2 from the fixture is kept, giving 800 x 1600
    // pixels.
    resize.window.data1 = 400;
    resize.window.data2 = 800;
    translator.Translate(resize, queue);
    InputEvent size = Only();
    EXPECT_EQ(size.Type, InputEventType::WindowResize);
    EXPECT_EQ(size.Width, 800);
    EXPECT_EQ(size.Height, 1600);
    queue.Clear();
    translator.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), queue);
    // 0.5 × 800 = 400; the old width would have given 360.
    EXPECT_FLOAT_EQ(Only().X, 400);
}

TEST_F(SdlInputTranslatorTest, QuitAndWheel)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is set and the whole-step field stays 0, so the amount has to come
    // from preciseY.
    wheel.wheel.preciseY = -2.0f;
    translator.Translate(quit, queue);
    translator.Translate(wheel, queue);
    ASSERT_EQ(queue.Events().size(), 2u);
    EXPECT_EQ(queue.Events()[0].Type, InputEventType::Quit);
    EXPECT_EQ(queue.Events()[1].Type, InputEventType::Wheel);
    EXPECT_FLOAT_EQ(queue.Events()[1].WheelY, -2.0f);
}

} // namespace
} // namespace Quillaby::Platform::Input
