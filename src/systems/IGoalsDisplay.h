#pragma once

#include "board/BoardView.h"
#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/SlotType.h"

#include <string_view>
#include <vector>

namespace Quillaby
{

// The goals display as the goal tracking and the win check see it, at
// "GoalsCanvas/GoalsWidget".
class IGoalsDisplay
{
public:
    static constexpr std::string_view ScenePath = "GoalsCanvas/GoalsWidget";

    virtual ~IGoalsDisplay() = default;
    virtual void OnTileDestroyed(ColorTileType type) = 0;
    virtual void OnSlotDestroyed(SlotType type) = 0;
    virtual void OnBlockerDestroyed(BlockerType type) = 0;
    virtual void OnCollectibleCollected(CollectibleType type) = 0;
    // Every goal met; true for a level without goals.
    virtual bool HasPlayerWon() const = 0;
    // Replaces `goals` with the goals still open, in goal order, a random
    // colour goal with the colour it counts.
    virtual void ReadOpenGoals(std::vector<BoardView::Goal>& goals) const = 0;
};

} // namespace Quillaby
