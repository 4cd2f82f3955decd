// Frame times of the game window's work at 720 × 1280 on SDL's software
// renderer while a 9 × 9 board clears a chain with a cross booster and
// cascades: each frame is the engine's step and the draw, as the window loop
// runs them. Reports the median and the 99th percentile in milliseconds.
#include "app/HeadlessGame.h"
#include "platform/engine/Engine.h"
#include "platform/input/FrameInput.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "support/LevelSketch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace
{

using namespace Quillaby;

// Row 0 is a chain of nine Color1 tiles with a cross booster at its start.
LevelData CascadeBoard()
{
    std::mt19937 random(11);
    LevelSketch sketch = EndlessLevel({0, 1, 2, 3});
    sketch.Rows.push_back("c0+cross c0 c0 c0 c0 c0 c0 c0 c0");
    for (int y = 1; y < 9; ++y)
    {
        std::string row;
        for (int x = 0; x < 9; ++x)
            row += (x ? " c" : "c") + std::to_string(1 + random() % 3);
        sketch.Rows.push_back(row);
    }
    return PlayLevel(sketch);
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

void CascadeFrames(benchmark::State& state)
{
    HeadlessGame::Options options;
    options.Drawing = true;
    std::vector<double> frames;
    for (auto _ : state)
    {
        state.PauseTiming();
        HeadlessGame game(options);
        game.StartLevel(CascadeBoard());
        game.Settle();
        auto& renderer = game.App().GetServices().Get<Platform::Render::Renderer>();
        Platform::Input::ScriptedInput script;
        const auto start = game.CellScreenPosition({0, 0});
        script.PressAt(start.X, start.Y);
        for (int x = 1; x < 9; ++x)
        {
            const auto at = game.CellScreenPosition({x, 0});
            script.NextFrame().MoveTo(at.X, at.Y);
        }
        script.Release().NextFrame();
        state.ResumeTiming();
        for (int frame = 0; frame < 240 && (frame < 12 || !game.IsAtRest()); ++frame)
        {
            const auto begin = std::chrono::steady_clock::now();
            script.PushNextFrame(game.App().GetInput().Queue());
            game.App().GetEngine().Step(Platform::Time::FixedStep);
            renderer.Draw();
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                    .count());
        }
    }
    state.counters["frames"] = double(frames.size());
    state.counters["p50_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["max_ms"] = Percentile(frames, 1.0);
}

BENCHMARK(CascadeFrames)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
