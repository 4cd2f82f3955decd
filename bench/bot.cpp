// The bot's speed: full plays per second on one core (a 20-move level whose
// goal is out of reach, so every play uses all its moves), and the time of
// 10,000 plays of level 1 spread over jobs. Process start-up (sound
// synthesis, the first scene load) is left out: the players boot first.
#include "BotRun.h"
#include "LevelFile.h"
#include "app/bot/BotPlayer.h"
#include "support/LevelSketch.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Quillaby;
using namespace Quillaby::Sim;

constexpr int FullPlayMoves = 20;
constexpr int LevelOnePlays = 10'000;

void BM_BotFullPlay(benchmark::State& state)
{
    const ChainPolicy policy{ChainPolicy::Kind(state.range(0))};
    BotPlayer player;
    LevelSketch sketch = EndlessLevel({0, 1, 2, 3, 4});
    sketch.Rows = RandomRows(8, 8, 5, 3);
    sketch.Moves = FullPlayMoves;
    player.UseLevel(PlayLevel(sketch));
    std::uint32_t seed = 0;
    int moves = 0;
    for (auto _ : state)
    {
        const BotPlay play = player.Play(policy, ++seed);
        moves += play.Moves;
        benchmark::DoNotOptimize(play.Score);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["moves_per_play"] = double(moves) / double(state.iterations());
    state.counters["plays_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(std::string(ChainPolicy::Name(policy.Strategy)));
    if (moves != FullPlayMoves * int(state.iterations()))
        state.SkipWithError("a play did not use all its moves");
}
BENCHMARK(BM_BotFullPlay)
    ->Arg(int(ChainPolicy::Kind::Greedy))
    ->Arg(int(ChainPolicy::Kind::Random))
    ->Unit(benchmark::kMillisecond);

void BM_BotLevelOneOnJobs(benchmark::State& state)
{
    std::string error;
    const auto level = ReadLevel(QUILLABY_SOURCE_DIR "/assets/levels/1.json", error);
    if (!level)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<std::unique_ptr<BotPlayer>> players;
    for (int job = 0; job < state.range(0); ++job)
        players.push_back(std::make_unique<BotPlayer>());
    for (auto _ : state)
    {
        std::atomic<int> done = 0;
        const auto start = std::chrono::steady_clock::now();
        const auto plays = PlayLevel(players, *level, {}, 1, LevelOnePlays, done);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(plays.data());
    }
    state.counters["plays"] = LevelOnePlays;
    state.counters["jobs"] = double(state.range(0));
}
BENCHMARK(BM_BotLevelOneOnJobs)
    ->Arg(1)
    ->Arg(8)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
