/*
 * Feeds hand-built SDL events to SdlInputTranslator and reads back what it put into an InputQueue.
 * Translate's result tells whether the event was used, and the tests check it along with the
 * queue. The translator carries state from one event to the next: the window's size and pixel
 * ratio, the finger that acts as the pointer, and the lean of a stick. The order of events within
 * a test therefore matters, and the queue is cleared between steps that look at a single event.
 */
#include "platform/input/SdlInputTranslator.h"

#include "platform/input/Key.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace Quillaby::Platform::Input
{
namespace
{

// A left button event in window units. The default device 0 stands for an ordinary mouse;
// SDL_TOUCH_MOUSEID marks an event that SDL made up from a touch.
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

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's window units.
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
    // The window is 360 x 640 units and 720 x 1280 pixels, so mouse positions double on their way
    // to the queue.
    void SetUp() override { translator.SetWindowSize(360, 640, 720, 1280); }

    // Gives the queue's one event and leaves it there, so a test clears the queue before its next
    // step. An empty queue fails the test but still yields a default event, which avoids calling
    // front() on nothing.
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
    // Only the left button stands for the pointer; a right click is refused and must leave the
    // queue empty.
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(translator.Translate(right, queue));
    EXPECT_TRUE(queue.Empty());
}

TEST_F(SdlInputTranslatorTest, FirstFingerIsThePrimaryPointer)
{
    translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), queue);
    InputEvent down = Only();
    EXPECT_EQ(down.Type, InputEventType::PointerDown);
    // Fractions are scaled by the pixel size: 0.5 * 720 = 360 and 0.25 * 1280 = 320.
    EXPECT_FLOAT_EQ(down.X, 360);
    EXPECT_FLOAT_EQ(down.Y, 320);
    queue.Clear();

    // While finger 7 is down, a second finger gives no events at all, not even for its release, so
    // the pointer can't jump between two touches.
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

    // Lifting finger 7 freed the role, so the next finger to land takes it, whatever its id.
    translator.Translate(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f), queue);
    EXPECT_EQ(Only().Type, InputEventType::PointerDown);
}

TEST_F(SdlInputTranslatorTest, MouseEventsSynthesisedFromTouchAreIgnored)
{
    // The touch already arrives as a finger event; taking the mouse copy too would press the
    // pointer twice.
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
    // SDL reports the new size in window units. The ratio of 2 from SetUp is kept, so 400 x 800 is
    // queued as 800 x 1600, and a finger at 0.5 then lands at 0.5 * 800 = 400.
    resize.window.data1 = 400;
    resize.window.data2 = 800;
    translator.Translate(resize, queue);
    InputEvent size = Only();
    EXPECT_EQ(size.Type, InputEventType::WindowResize);
    EXPECT_EQ(size.Width, 800);
    EXPECT_EQ(size.Height, 1600);
    queue.Clear();
    translator.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), queue);
    EXPECT_FLOAT_EQ(Only().X, 400);
}

TEST_F(SdlInputTranslatorTest, QuitAndWheel)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-step field y stays 0 here, so the expected -2 can only come from preciseY.
    wheel.wheel.preciseY = -2.0f;
    translator.Translate(quit, queue);
    translator.Translate(wheel, queue);
    ASSERT_EQ(queue.Events().size(), 2u);
    EXPECT_EQ(queue.Events()[0].Type, InputEventType::Quit);
    EXPECT_EQ(queue.Events()[1].Type, InputEventType::Wheel);
    EXPECT_FLOAT_EQ(queue.Events()[1].WheelY, -2.0f);
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event Stick(SDL_GameControllerAxis axis, Sint16 value)
{
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = Uint8(axis);
    event.caxis.value = value;
    return event;
}

// Picks out the keys in queue order and passes over events of other types.
std::vector<Key> KeysOf(const InputQueue& queue)
{
    std::vector<Key> keys;
    for (const InputEvent& event : queue.Events())
        if (event.Type == InputEventType::KeyDown)
            keys.push_back(event.Pressed);
    return keys;
}

struct KeyCase
{
    SDL_Event Event;
    // No value means the event must be refused: Translate returns false and no key is queued.
    std::optional<Key> Expected;
};

class SdlKeyTranslation : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(SdlKeyTranslation, GivesTheKeyItsMeaningOrNone)
{
    SdlInputTranslator translator;
    InputQueue queue;
    // The result and the queue are compared separately, so an event that is reported as used but
    // queues no key fails as well.
    EXPECT_EQ(translator.Translate(GetParam().Event, queue), GetParam().Expected.has_value());
    const auto keys = KeysOf(queue);
    EXPECT_EQ(keys.empty() ? std::nullopt : std::optional<Key>(keys.front()), GetParam().Expected);
}

SDL_Event PadButton(SDL_GameControllerButton button)
{
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = Uint8(button);
    return event;
}

// Keypad digits act as directions, 9 being up and right, while the digits of the main row stay
// digits. Either Ctrl key serves for undo and redo, and redo answers to both Ctrl+Shift+Z and
// Ctrl+Y.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyTranslation,
    ::testing::Values(KeyCase{KeyDown(SDLK_ESCAPE), Key::Escape},
                      KeyCase{KeyDown(SDLK_KP_ENTER), Key::Return},
                      KeyCase{KeyDown(SDLK_TAB, KMOD_LSHIFT), Key::BackTab},
                      KeyCase{KeyDown(SDLK_KP_9), Key::UpRight},
                      KeyCase{KeyDown(SDLK_KP_4), Key::Left}, KeyCase{KeyDown(SDLK_3), Key::Digit3},
                      // Alt+Enter belongs to the window (fullscreen).
                      KeyCase{KeyDown(SDLK_RETURN, KMOD_LALT), std::nullopt},
                      KeyCase{KeyDown(SDLK_F11), std::nullopt},
                      // A held arrow walks on; a held Enter acts once.
                      KeyCase{KeyDown(SDLK_RIGHT, KMOD_NONE, true), Key::Right},
                      KeyCase{KeyDown(SDLK_RETURN, KMOD_NONE, true), std::nullopt},
                      KeyCase{KeyDown(SDLK_a), std::nullopt},
                      // The editor's undo and redo; a plain Z or Y is no key of ours.
                      KeyCase{KeyDown(SDLK_z, KMOD_LCTRL), Key::Undo},
                      KeyCase{KeyDown(SDLK_z, Uint16(KMOD_RCTRL | KMOD_LSHIFT)), Key::Redo},
                      KeyCase{KeyDown(SDLK_y, KMOD_LCTRL), Key::Redo},
                      KeyCase{KeyDown(SDLK_z), std::nullopt},
                      KeyCase{KeyDown(SDLK_y, KMOD_LSHIFT), std::nullopt},
                      KeyCase{PadButton(SDL_CONTROLLER_BUTTON_A), Key::Return},
                      KeyCase{PadButton(SDL_CONTROLLER_BUTTON_B), Key::Escape},
                      KeyCase{PadButton(SDL_CONTROLLER_BUTTON_START), Key::Pause},
                      KeyCase{PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), Key::Down}));

// A step comes when the stick first leans far enough, and another that way needs a return near the
// centre. 5000 is too little, 20000 steps right, and 30000 adds nothing. 12000 is not far enough
// back, so the next 20000 is silent; 2000 is, so 25000 steps right again. The vertical axis keeps
// its own state: it steps up while the horizontal one still leans left.
TEST(SdlStick, StepsOncePerLeanAndAgainOnlyAfterComingBack)
{
    SdlInputTranslator translator;
    InputQueue queue;
    for (const Sint16 value : {5000, 20000, 30000, 12000, 20000, 2000, 25000, -25000})
        translator.Translate(Stick(SDL_CONTROLLER_AXIS_LEFTX, value), queue);
    translator.Translate(Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000), queue);
    // Swinging straight over to the other side is a step that way.
    EXPECT_EQ(KeysOf(queue), (std::vector<Key>{Key::Right, Key::Right, Key::Left, Key::Up}));
}

TEST(SdlKeyNames, NameTheKeysAndPadButtonsAsSdlDoes)
{
    EXPECT_EQ(KeyNamed("Escape"), Key::Escape);
    EXPECT_EQ(KeyNamed("Keypad 9"), Key::UpRight);
    EXPECT_EQ(KeyNamed("Shift+Tab"), Key::BackTab);
    EXPECT_EQ(KeyNamed("Ctrl+Z"), Key::Undo);
    EXPECT_EQ(KeyNamed("Ctrl+Shift+Z"), Key::Redo);
    EXPECT_EQ(KeyNamed("Nonsense"), std::nullopt);
    EXPECT_EQ(PadButtonNamed("a"), Key::Return);
    EXPECT_EQ(PadButtonNamed("dpright"), Key::Right);
    // SDL knows a button called guide, but no key is tied to it, so it gives the same empty answer
    // as an unknown name.
    EXPECT_EQ(PadButtonNamed("guide"), std::nullopt);
    EXPECT_EQ(PadButtonNamed("nonsense"), std::nullopt);
}

} // namespace
} // namespace Quillaby::Platform::Input
