// Frame cost of a screen full of animated sprites at 720 × 1280 on SDL's
// software renderer: scene update, draw list, drawing and present. Reports
// the median and 99th percentile frame time besides Google Benchmark's mean.
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/AssetRoot.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace Quillaby::Platform;

// Fills a scene with sprites and times each frame of moving, updating and drawing them. The
// constructor creates the backend, the renderer on it and then the scene, which is given the
// services that hold the renderer; the atlas is loaded before AddTile looks pictures up in it.
// Each timed iteration runs Animate, UpdateBehaviours and Draw in that order, and the collected
// times are sorted into percentiles after the loop.
struct Board
{
    explicit Board(int count) : backend(Render::SdlRenderBackend::Offscreen({720, 1280}))
    {
        renderer.emplace(*backend);
        services.Provide(*renderer);
        scene.emplace(services);
        renderer->Atlas().LoadFolder((DefaultAssetRoot() / "art").string());
        scene->CreateObject("Camera").AddComponent<Render::Camera>().OrthographicSize = 6.4f;
        for (int i = 0; i < count; ++i)
            AddTile(i);
    }

    // Tiles fill the screen in rows of 9 (1.28 units a cell), layer after layer.
    void AddTile(int i)
    {
        const std::string name = "tile_color" + std::to_string(1 + i % 6);
        GameObject& object = scene->CreateObject("Tile");
        // Every 90 tiles start a new layer: tile 100 becomes cell 10, which is column 1 of row 1,
        // at x = -2.25 and y = 4.35.
        const int cell = i % 90;
        object.GetTransform().LocalPosition = {-3.0f + float(cell % 9) * 0.75f,
                                               5.6f - float(cell / 9) * 1.25f, 0};
        sprites.push_back(
            &object.AddComponent<Render::SpriteRenderer>(renderer->Atlas().Find(name), i));
    }

    void Animate(float time)
    {
        for (std::size_t i = 0; i < sprites.size(); ++i)
        {
            Transform& transform = sprites[i]->GetTransform();
            const float phase = time * 4.0f + float(i) * 0.37f;
            // The scale swings between 0.8 and 1.0, and the offset per sprite in the phase keeps
            // neighbours out of step.
            const float pulse = 0.9f + 0.1f * std::sin(phase);
            transform.LocalScale = {pulse, pulse};
            // Adds to the last position, so the moves accumulate; the phase grows by 1/15 radian a
            // frame, and over a wave of about 94 frames they nearly cancel out.
            transform.LocalPosition.Y += 0.01f * std::cos(phase);
        }
    }

    // Members are destroyed in reverse order, so the scene goes before the services it was built
    // with, and the renderer before its backend. Keep this order.
    std::unique_ptr<Render::SdlRenderBackend> backend;
    std::optional<Render::Renderer> renderer;
    Services services;
    std::optional<Scene> scene;
    std::vector<Render::SpriteRenderer*> sprites;
};

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    // The index is rounded down: 0.99 of 200 values gives 197.01, so element 197. The list must
    // not be empty, as size() - 1 would wrap.
    return values[std::size_t(fraction * double(values.size() - 1))];
}

void AnimatedSprites(benchmark::State& state)
{
    Board board(int(state.range(0)));
    std::vector<double> frameMs;
    // Room for 100,000 frames avoids reallocation inside the loop that the benchmark times.
    frameMs.reserve(100000);
    float time = 0.0f;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        time += 1.0f / 60.0f;
        board.Animate(time);
        board.scene->UpdateBehaviours(1.0f / 60.0f);
        benchmark::DoNotOptimize(board.renderer->Draw());
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["p50_ms"] = Percentile(frameMs, 0.50);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["quads"] = double(board.renderer->Frame().Size());
}

} // namespace

// 90 cells of a full board; 200 (tiles, backgrounds, slots, effects); 1000 quads.
BENCHMARK(AnimatedSprites)
    ->Arg(90)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

BENCHMARK_MAIN();
