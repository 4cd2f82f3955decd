#include "platform/engine/MainLoop.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Window.h"
#include "platform/input/FrameInput.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Quillaby::Platform
{
namespace
{

// A wait asked for (Engine::WakeWithin) on a still screen is game time that
// passes: the frame after it is as long as the wait, so something that moves
// slowly on its own (a hint due in a few seconds, a booster's glint) comes
// on time, not at a tenth of a second per wait.
TEST(MainLoop, AWaitAskedForCountsWhollyAsGameTime)
{
    constexpr float Wake = 0.25f;
    auto window = Window::Open({320, 240, "wake", true});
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
            engine.WakeWithin(Wake);
            if (steps.size() == 5)
                input.Queue().Push(Input::InputEvent::Quit());
        });
    loop.Run();

    ASSERT_GE(steps.size(), 5u);
    EXPECT_GE(loop.IdleWaits(), 3);
    // The first steps follow the opening frame; every one after a wait is a wait long.
    EXPECT_GE(*std::max_element(steps.begin() + 2, steps.end()), Wake * 0.9f);
    EXPECT_LE(*std::max_element(steps.begin(), steps.end()), Wake + 0.1f);
}

} // namespace
} // namespace Quillaby::Platform
