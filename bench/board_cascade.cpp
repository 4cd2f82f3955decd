// The game's logic on a 9 × 9 board without drawing: time per frame while a
// cleared chain falls and refills, and heap allocations per frame while the
// board is idle, while a finger holds or drags a chain, and while tiles fall.
// Allocations are counted by the tests' replacement of the global operator new.
#include "app/HeadlessGame.h"
#include "board/Tile.h"
#include "core/components/TileData.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/input/FrameInput.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "support/AllocationCounterOperators.h"
#include "support/LevelSketch.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace
{

using namespace Quillaby;
using Platform::Input::ScriptedInput;

LevelData NineByNine()
{
    LevelSketch sketch = EndlessLevel({0, 1, 2, 3});
    sketch.Rows = RandomRows(9, 9, 4, 9);
    return PlayLevel(sketch);
}

// The game on a 9 × 9 board, stepped one frame at a time with scripted
// pointer events at the cells' screen positions.
class Board
{
public:
    Board()
    {
        game.StartLevel(NineByNine());
        game.Settle();
    }

    // Steps one frame; the allocations it made.
    long long Step()
    {
        script.PushNextFrame(game.App().GetInput().Queue());
        const Testing::AllocationCounter allocations;
        game.App().GetEngine().Step(Platform::Time::FixedStep);
        return allocations.Count();
    }

    bool AtRest() { return game.IsAtRest(); }

    // Presses on the first cell and moves through the others, one per frame, without releasing.
    void Hold(const std::vector<BoardCell>& cells)
    {
        script = ScriptedInput();
        fresh = true;
        Press(cells.front());
        for (std::size_t i = 1; i < cells.size(); ++i)
            MoveTo(cells[i]);
        while (!script.Finished())
            Step();
    }

    // Each queues the pointer event of the next frame.
    void Press(BoardCell cell)
    {
        const auto at = game.CellScreenPosition(cell);
        NextFrame().PressAt(at.X, at.Y);
    }

    void MoveTo(BoardCell cell, float nudge = 0.0f)
    {
        const auto at = game.CellScreenPosition(cell);
        NextFrame().MoveTo(at.X + nudge, at.Y);
    }

    void Release() { NextFrame().Release(); }

    // Three or more neighbouring tiles of one colour.
    std::vector<BoardCell> FindChain()
    {
        for (int start = 0; start < 81; ++start)
        {
            std::vector<BoardCell> chain{BoardCell::FromIndex(start, 9)};
            while (chain.size() < 4 && Extend(chain))
            {
            }
            if (chain.size() >= 3)
                return chain;
        }
        return {};
    }

    const PlayerInputSystem& Input() { return game.World().GetSystem<PlayerInputSystem>(); }

private:
    // The script's frame that the next Step hands over.
    ScriptedInput& NextFrame()
    {
        if (!fresh)
            script.NextFrame();
        fresh = false;
        return script;
    }

    bool Extend(std::vector<BoardCell>& chain)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
            {
                const BoardCell next{chain.back().X + dx, chain.back().Y + dy};
                if (next.X < 0 || next.Y < 0 || next.X >= 9 || next.Y >= 9 ||
                    std::find(chain.begin(), chain.end(), next) != chain.end() || Color(next) < 0 ||
                    Color(next) != Color(chain.front()))
                    continue;
                chain.push_back(next);
                return true;
            }
        return false;
    }

    int Color(BoardCell cell)
    {
        const auto& board = game.Board();
        const auto* object = board.TileGos[std::size_t(cell.ToIndex(9))];
        if (!object || !object->GetComponent<Tile>())
            return -1;
        return int(game.World()
                       .GetComponent<TileData>(board.TileEntities[std::size_t(cell.ToIndex(9))])
                       .Type);
    }

    HeadlessGame game;
    ScriptedInput script;
    // A new script's first frame is still empty and unsent.
    bool fresh = true;
};

void ReportAllocations(benchmark::State& state, long long allocations, long long frames)
{
    state.counters["allocs_per_frame"] = double(allocations) / double(std::max(frames, 1LL));
    state.counters["frames"] = double(frames);
}

// Each iteration is one frame of a cascade: from the frame of the release
// (the chain's destruction) to the frame the board rests again (gravity,
// refill, the fall). A new chain is dragged, untimed, whenever the board rests.
void BM_CascadeFrame(benchmark::State& state)
{
    Board board;
    long long allocations = 0;
    long long frames = 0;
    long long moves = 0;
    bool falling = false;
    for (auto _ : state)
    {
        const bool released = !falling;
        if (released)
        {
            board.Hold(board.FindChain());
            board.Release();
            ++moves;
        }
        const auto start = std::chrono::steady_clock::now();
        allocations += board.Step();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++frames;
        if (released && !board.Input().IsInputLocked())
        {
            state.SkipWithError("the chain did not clear");
            break;
        }
        falling = !board.AtRest();
    }
    ReportAllocations(state, allocations, frames);
    state.counters["frames_per_move"] = double(frames) / double(std::max(moves, 1LL));
}
BENCHMARK(BM_CascadeFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state)
{
    Board board;
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state)
    {
        allocations += board.Step();
        ++frames;
    }
    ReportAllocations(state, allocations, frames);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// Frames with a chain held; `move` places the finger before each frame.
template <class Move> void MeasureHeldChain(benchmark::State& state, Move move)
{
    Board board;
    const std::vector<BoardCell> chain = board.FindChain();
    board.Hold(chain);
    if (board.Input().SelectedTiles().size() != chain.size())
        state.SkipWithError("the chain is not held");
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state)
    {
        move(board, chain, frames);
        allocations += board.Step();
        ++frames;
    }
    ReportAllocations(state, allocations, frames);
}

// A finger held on a chain, moving inside its last tile: nothing to add.
void BM_DragHoldFrame(benchmark::State& state)
{
    MeasureHeldChain(state, [](Board& board, const std::vector<BoardCell>& chain, long long frame)
                     { board.MoveTo(chain.back(), float(frame % 2) * 3.0f); });
}
BENCHMARK(BM_DragHoldFrame)->Unit(benchmark::kMicrosecond);

// A finger stepping back from the chain's last tile and onto it again, every
// other frame: each step forward makes one selection-line segment.
void BM_DragStepFrame(benchmark::State& state)
{
    MeasureHeldChain(state, [](Board& board, const std::vector<BoardCell>& chain, long long frame)
                     { board.MoveTo(frame % 2 ? chain.back() : chain[chain.size() - 2]); });
}
BENCHMARK(BM_DragStepFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
