#include "board/FallClock.h"

#include <cassert>
#include <iterator>

namespace Quillaby
{

namespace
{

// A tween's end is reached within this much, so the clock's is too.
constexpr float EndTolerance = 1e-5f;

// Room for the falls of a busy cascade; a fall then never allocates.
constexpr std::size_t BatchRoom = 16;
constexpr std::size_t PieceRoom = 256;

} // namespace

FallClock::FallClock()
{
    batches.reserve(BatchRoom);
    pieces.reserve(PieceRoom);
    landing.reserve(PieceRoom);
}

void FallClock::StartBatch(float seconds)
{
    batches.push_back({seconds, 0.0f, 0, false});
}

void FallClock::Drop(Piece piece)
{
    assert(!batches.empty() && "a piece is dropped into the batch started last");
    pieces.push_back(std::move(piece));
    ++batches.back().PieceCount;
}

void FallClock::Advance(float seconds)
{
    for (Batch& batch : batches)
    {
        if (batch.Running)
            batch.Elapsed = batch.Elapsed + seconds;
    }
}

// The first batch, when its time has come, its pieces moved to `landing`.
// Batches land in the order they started, as their tweens complete.
bool FallClock::TakeLandedBatch()
{
    if (batches.empty())
        return false;
    const Batch& first = batches.front();
    if (!first.Running || first.Elapsed + EndTolerance < first.Duration)
        return false;
    const auto end = pieces.begin() + std::ptrdiff_t(first.PieceCount);
    landing.assign(std::make_move_iterator(pieces.begin()), std::make_move_iterator(end));
    pieces.erase(pieces.begin(), end);
    batches.erase(batches.begin());
    return true;
}

void FallClock::Clear()
{
    batches.clear();
    pieces.clear();
    landing.clear();
}

} // namespace Quillaby
