#include "platform/engine/MainLoop.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Window.h"
#include "platform/input/FrameInput.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Renderer.h"
#include "support/HeadlessWindow.h"

#include <gtest/gtest.h>
#include <vector>

namespace Quillaby::Platform
{
namespace
{

// A resting game that asks to be woken (a hint that is due) gets the whole
// wait as game time, so what it waits for comes on time and not late.
TEST(MainLoop, AWakeAskedForAtRestPassesTheWholeWaitAsGameTime)
{
    constexpr float Wake = 0.3f;
    auto window = Window::Open(HeadlessWindow("main loop"));
    ASSERT_NE(window, nullptr);
    Engine engine;
    Render::Renderer renderer(window->Backend());
    Input::FrameInput input;
    MainLoop loop(engine, *window, renderer, input);
    std::vector<float> steps;
    engine.AddFrameEndHook(
        [&]
        {
            steps.push_back(engine.GetTime().DeltaTime());
            if (steps.size() == 4)
                input.Queue().Push(Input::InputEvent::Quit());
            else
                engine.WakeWithin(Wake);
        });
    loop.Run();
    // The first two frames present the new screen; the quit, latched by the
    // frame after the one that asks it, ends the run.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(loop.IdleWaits(), 2) << "a still screen rests between frames, and a quit at once";
    for (std::size_t i = 2; i <= 3; ++i)
        EXPECT_GE(steps[i], Wake * 0.9f) << "step " << i << " follows a wait of " << Wake << " s";
}

} // namespace
} // namespace Quillaby::Platform
