#pragma once

#include "platform/engine/FramePacer.h"
#include "platform/input/SdlInputTranslator.h"

#include <cstdint>

union SDL_Event;

namespace Quillaby::Platform
{

class Engine;
class StatsLog;
class Window;

namespace Input
{
class FrameInput;
}
namespace Render
{
class Renderer;
}

// Runs the engine in the window, one Frame at a time: the desktop's blocking
// loop and the browser's animation-frame callback drive the same Frame. In
// it: SDL events into the input queue,
// Engine::Step (whose first hook, added here, latches the input and whose last
// draws), then either the frame cap or, when the frame drew nothing new and
// the engine is not busy, a wait for the next event, so an idle game sleeps;
// a wake asked for (Engine::WakeWithin) shortens the wait to that.
// Hooks that must run right after the input latch (the UI) are added after
// the loop is made.
class MainLoop
{
public:
    static constexpr int DefaultFps = 60;

    MainLoop(Engine& engine, Window& window, Render::Renderer& renderer, Input::FrameInput& input);

    // The target frame rate; at most that many frames a second while something moves.
    void SetFps(int fps);
    int Fps() const { return fps; }

    // Until the window is closed. In the browser it returns at once and the
    // page calls back each animation frame.
    void Run();
    // Exactly `frames` frames of a fixed step, as fast as possible (headless runs).
    void RunFrames(int frames);
    bool QuitRequested() const { return quit; }
    // Frames that ended in a wait for input.
    int IdleWaits() const { return idleWaits; }
    // A line per frame and the "first_frame" phase go to `log` (null: none).
    void SetStats(StatsLog* log);
    // Off: steps draw nothing (headless runs that look only at some frames).
    void SetDrawing(bool on) { drawing = on; }

private:
    // What a frame leaves its driver to do: pace to the frame rate, or wait
    // idle for an event or TimeoutMs (an asked wake when WakeAsked).
    struct Outcome
    {
        std::uint64_t Start = 0;
        bool Idle = false;
        int TimeoutMs = 0;
        bool WakeAsked = false;
    };

    Outcome Frame();
    // After an idle wait, whether it passes as game time.
    void EndIdle(bool eventArrived, bool wakeAsked);
#ifdef __EMSCRIPTEN__
    void BrowserFrame();
#endif
    void PollEvents();
    void Handle(const SDL_Event& event);
    void SyncWindowSize();
    // Sleeps until an event arrives or the timeout ends; false on timeout.
    bool WaitForEvent(int timeoutMs);
    void WaitForFrameEnd(std::uint64_t frameStart);
    // Steps the engine, timed when stats are kept.
    void Step(float deltaTime);

    Engine& engine;
    Window& window;
    Render::Renderer& renderer;
    Input::FrameInput& input;
    Input::SdlInputTranslator translator;
    int fps = DefaultFps;
    int idleWaits = 0;
    bool quit = false;
    StatsLog* stats = nullptr;
    // Whether the last step drew (a starting scene is not drawn).
    bool drew = false;
    bool drawing = true;
    std::uint64_t lastStepStart = 0;
    std::uint64_t previous = 0;
    bool wokeAsAsked = false;
    FramePacer pacer;
#ifdef __EMSCRIPTEN__
    bool idle = false;
    bool idleWakeAsked = false;
    std::uint64_t idleUntil = 0;
#endif
};

} // namespace Quillaby::Platform
