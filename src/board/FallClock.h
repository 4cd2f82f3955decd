#pragma once

#include "platform/ecs/Entity.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Vector3.h"

#include <cstddef>
#include <vector>

namespace Quillaby
{

// When each falling piece lands, kept by the rules so that a turn ends on
// time whether or not its pictures move. A batch is the pieces one gravity
// pass moved; they land together after the fall's duration, and the fall then
// ends. Time is summed and compared as the fall's tweens do, so pieces land in
// the very frame their pictures arrive.
class FallClock
{
public:
    struct Piece
    {
        Platform::Ecs::Entity Tile;
        Platform::ObjectRef Object;
        // Where its picture is once it has landed.
        Platform::Vector3 Cell;
    };

    FallClock();

    // Opens a batch that lands `seconds` after the next step; the pieces
    // dropped until the next batch belong to it.
    void StartBatch(float seconds);
    void Drop(Piece piece);

    // Advances the batches started before the last step by `seconds`; for each
    // one whose time has come, in the order they started, calls `land` for
    // every piece, then `endFall`. Batches started meanwhile wait for the next
    // step.
    template <class Land, class EndFall> void Step(float seconds, Land&& land, EndFall&& endFall);

    bool IsFalling() const { return !batches.empty(); }
    // Drops every batch without landing it: the board it spoke for is gone.
    void Clear();

private:
    struct Batch
    {
        float Duration = 0.0f;
        float Elapsed = 0.0f;
        std::size_t PieceCount = 0;
        bool Running = false;
    };

    void Advance(float seconds);
    bool TakeLandedBatch();

    std::vector<Batch> batches;
    std::vector<Piece> pieces;
    std::vector<Piece> landing;
};

template <class Land, class EndFall>
void FallClock::Step(float seconds, Land&& land, EndFall&& endFall)
{
    Advance(seconds);
    while (TakeLandedBatch())
    {
        // Indexed: landing may clear the clock.
        for (std::size_t i = 0; i < landing.size(); ++i)
            land(landing[i]);
        landing.clear();
        endFall();
    }
    for (Batch& batch : batches)
        batch.Running = true;
}

} // namespace Quillaby
