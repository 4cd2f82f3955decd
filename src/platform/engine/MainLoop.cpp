#include "platform/engine/MainLoop.h"

#include "platform/engine/Engine.h"
#include "platform/engine/StatsLog.h"
#include "platform/engine/Window.h"
#include "platform/input/FrameInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlRenderBackend.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <thread>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Quillaby::Platform
{
namespace
{

// Longest real step fed to the engine, so a stall (a dragged window) does not
// jump animations ahead.
constexpr float MaxStep = 0.1f;
// An idle wait wakes up at least this often even without input, a safety net
// for work the engine does not report as busy.
constexpr int IdleWakeMs = 500;

double Seconds(std::uint64_t ticks)
{
    return double(ticks) / double(SDL_GetPerformanceFrequency());
}

double Milliseconds(std::uint64_t ticks)
{
    return Seconds(ticks) * 1e3;
}

bool TogglesFullscreen(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN || event.key.repeat)
        return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (enter && (event.key.keysym.mod & KMOD_ALT));
}

} // namespace

MainLoop::MainLoop(Engine& engine, Window& window, Render::Renderer& renderer,
                   Input::FrameInput& input)
    : engine(engine), window(window), renderer(renderer), input(input)
{
    engine.AddFrameStartHook([this] { this->input.BeginFrame(); });
    // A starting scene is not drawn: its art would be rasterised for a
    // camera its first frame has not set yet, and shown half set up.
    engine.AddFrameEndHook(
        [this]
        {
            drew = drawing && !this->engine.GetScenes().IsStarting();
            if (drew)
                this->renderer.Draw();
        });
    SyncWindowSize();
    const Render::PixelSize pixels = window.OutputSize();
    input.Queue().Push(Input::InputEvent::WindowResize(pixels.Width, pixels.Height));
}

void MainLoop::SetFps(int newFps)
{
    fps = std::clamp(newFps, 1, 1000);
}

void MainLoop::Run()
{
    previous = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
    // The browser calls back once an animation frame; the stack unwinds here
    // and everything on it stays alive for the page's life.
    emscripten_set_main_loop_arg([](void* loop) { static_cast<MainLoop*>(loop)->BrowserFrame(); },
                                 this, 0, true);
#else
    while (!quit)
    {
        const Outcome outcome = Frame();
        if (outcome.Idle)
            EndIdle(WaitForEvent(outcome.TimeoutMs), outcome.WakeAsked);
        // A frame that drew nothing (a starting scene) showed nothing to pace.
        else if (drew)
            WaitForFrameEnd(outcome.Start);
    }
#endif
}

MainLoop::Outcome MainLoop::Frame()
{
    const std::uint64_t frameStart = SDL_GetPerformanceCounter();
    const float elapsed = float(Seconds(frameStart - previous));
    const float step = wokeAsAsked ? elapsed : std::min(elapsed, MaxStep);
    wokeAsAsked = false;
    previous = frameStart;
    PollEvents();
    const int presentedBefore = renderer.PresentedFrames();
    Step(step);
    quit = quit || input.QuitRequested();
    const bool changed = renderer.PresentedFrames() != presentedBefore;
    if (quit || changed || engine.IsBusy() || !input.Queue().Empty())
        return {frameStart};
    ++idleWaits;
    const auto wake = engine.WakeRequest();
    const int timeout = wake ? std::clamp(int(*wake * 1000.0f), 1, IdleWakeMs) : IdleWakeMs;
    return {frameStart, true, timeout, wake.has_value()};
}

void MainLoop::EndIdle(bool eventArrived, bool wakeAsked)
{
    // A wake asked for is game time that passes, all of it (nothing animated
    // through it); any other wait is not, and the frame after it is one
    // ordinary step long.
    if (!eventArrived && wakeAsked)
    {
        wokeAsAsked = true;
        return;
    }
    previous = SDL_GetPerformanceCounter() -
               std::uint64_t(SDL_GetPerformanceFrequency() / std::uint64_t(fps));
}

#ifdef __EMSCRIPTEN__
void MainLoop::BrowserFrame()
{
    // An idle game takes no step (and draws nothing) until input arrives or
    // its wait ends; the browser paces the rest.
    if (idle)
    {
        SDL_PumpEvents();
        const bool eventArrived = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
        if (!eventArrived && SDL_GetPerformanceCounter() < idleUntil)
            return;
        idle = false;
        EndIdle(eventArrived, idleWakeAsked);
    }
    const Outcome outcome = Frame();
    if (outcome.Idle)
    {
        idle = true;
        idleWakeAsked = outcome.WakeAsked;
        idleUntil = SDL_GetPerformanceCounter() +
                    SDL_GetPerformanceFrequency() * std::uint64_t(outcome.TimeoutMs) / 1000;
    }
    if (quit)
        emscripten_cancel_main_loop();
}
#endif

void MainLoop::RunFrames(int frames)
{
    for (int i = 0; i < frames && !quit; ++i)
    {
        PollEvents();
        Step(1.0f / float(fps));
        quit = quit || input.QuitRequested();
    }
}

void MainLoop::SetStats(StatsLog* log)
{
    stats = log;
    renderer.SetTimed(log != nullptr);
}

void MainLoop::Step(float deltaTime)
{
    if (!stats)
    {
        engine.Step(deltaTime);
        return;
    }
    const int presentedBefore = renderer.PresentedFrames();
    const std::uint64_t start = SDL_GetPerformanceCounter();
    engine.Step(deltaTime);
    const double stepMs = Milliseconds(SDL_GetPerformanceCounter() - start);
    const Render::DrawTiming draw = drew ? renderer.LastDraw() : Render::DrawTiming{};
    const double drawMs = draw.DrawListMs + draw.RenderMs + draw.PresentMs;
    const double intervalMs = lastStepStart ? Milliseconds(start - lastStepStart) : 0.0;
    lastStepStart = start;
    stats->Frame({intervalMs, stepMs - drawMs, draw});
    if (presentedBefore == 0 && renderer.PresentedFrames() > 0)
        stats->Phase("first_frame");
}

void MainLoop::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void MainLoop::Handle(const SDL_Event& event)
{
    if (TogglesFullscreen(event))
        window.ToggleFullscreen();
    window.Observe(event);
    translator.Translate(event, input.Queue());
    if (event.type == SDL_QUIT)
        quit = true;
    if (event.type == SDL_WINDOWEVENT)
    {
        // A move to a screen of another density changes the pixels, not the points.
        SyncWindowSize();
        renderer.MarkDirty();
    }
}

void MainLoop::SyncWindowSize()
{
    const Render::PixelSize points = window.PointSize();
    const Render::PixelSize pixels = window.OutputSize();
    translator.SetWindowSize(points.Width, points.Height, pixels.Width, pixels.Height);
}

bool MainLoop::WaitForEvent(int timeoutMs)
{
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, timeoutMs))
        return false;
    Handle(event);
    return true;
}

void MainLoop::WaitForFrameEnd(std::uint64_t frameStart)
{
    // SDL_Delay sleeps whole milliseconds, which left frames up to a
    // millisecond early or late; the clock's own sleep keeps the cap's step.
    // A replayed frame lasts as long as it did when it was played.
    const IStepJournal* journal = engine.Journal();
    const double replayed = journal && journal->Replays() ? double(engine.LastStep()) : 0.0;
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    const auto period =
        std::uint64_t(std::max(1.0 / double(fps), replayed) * double(ticksPerSecond));
    const std::uint64_t end =
        window.Backend().PresentsInStep() && replayed == 0.0
            ? FramePacer::InStepWaitUntil(frameStart, ticksPerSecond, fps, window.RefreshRate())
            : pacer.WaitUntil(frameStart, period);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (end > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(Seconds(end - now)));
}

} // namespace Quillaby::Platform
