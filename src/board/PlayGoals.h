#pragma once

#include "board/LevelGoal.h"
#include "core/ColorTileType.h"
#include "core/GoalType.h"
#include "core/LevelGoalData.h"
#include "platform/scene/Vector3.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Quillaby
{

// The goals of the play, in the level's order, and the one place where a
// cleared piece is counted for them. The goal tracking systems write it,
// whether or not a goals row is shown; the goals row, the verdict, the hint
// and the bots read it.
class PlayGoals
{
public:
    // Told of every count as it happens, with where the counted piece stood,
    // so the goals row shows it in the frame the goal changes.
    class IListener
    {
    public:
        virtual ~IListener() = default;
        virtual void OnGoalCounted(std::size_t goal, Platform::Vector3 from) = 0;
    };

    // A new play: every goal at its record's amount, a CollectRandomTiles goal
    // counting the colour at its position in `colorOrder` (Color1 past its end).
    void Start(const std::vector<LevelGoalData>& goals, std::span<const ColorTileType> colorOrder);

    // A cleared piece, in LevelGoal::Counts' terms, that stood at `position`:
    // one less for every goal counting it, in goal order.
    void CountCleared(GoalType piece, int type, Platform::Vector3 position = {});

    // Every goal met; true for a level without goals.
    bool AllMet() const;
    const std::vector<LevelGoal>& InOrder() const { return goals; }
    // Replaces `open` with the goals not yet met, in goal order.
    void ReadOpen(std::vector<LevelGoal>& open) const;

    // One listener at a time; null to stop listening.
    void SetListener(IListener* goalsListener) { listener = goalsListener; }
    IListener* Listener() const { return listener; }

private:
    std::vector<LevelGoal> goals;
    IListener* listener = nullptr;
};

} // namespace Quillaby
