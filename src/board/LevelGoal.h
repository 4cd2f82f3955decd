#pragma once

#include "core/ColorTileType.h"
#include "core/GoalType.h"
#include "core/LevelGoalData.h"

namespace Quillaby
{

// One goal being played: a counter that runs down from the record's Amount and
// never goes below 0, and the rule of which cleared piece it counts. A restart
// builds a new goal rather than resetting this one.
class LevelGoal
{
public:
    // `color` is the colour a CollectRandomTiles goal counts, drawn from the
    // play's colour order; other goals ignore it.
    LevelGoal(const LevelGoalData& goalData, ColorTileType color);

    // The remaining amount becomes amount + diff, or 0 when that is 0 or less.
    void UpdateAmount(int diff);

    // Whether a cleared piece counts for this goal: `piece` names the kind of
    // goal that counts such pieces (CollectTiles for a colour tile) and `type`
    // the piece's value of that kind's enumeration. Inline: the bots' chooser
    // asks it for every cell and goal of every board it weighs.
    bool Counts(GoalType piece, int type) const
    {
        switch (piece)
        {
        case GoalType::CollectTiles:
            return (data.Type == GoalType::CollectTiles ||
                    data.Type == GoalType::CollectRandomTiles) &&
                   type == int(color);
        case GoalType::CollectSlots:
            return data.Type == piece && type == int(data.SlotType);
        case GoalType::CollectBlockers:
            return data.Type == piece && type == int(data.BlockerType);
        case GoalType::CollectCollectibles:
            return data.Type == piece && type == int(data.CollectibleType);
        case GoalType::CollectRandomTiles:
            return false;
        }
        return false;
    }

    GoalType Type() const { return data.Type; }
    const LevelGoalData& Data() const { return data; }
    // The colour a tile goal counts, a random colour resolved.
    ColorTileType Color() const { return color; }
    int Amount() const { return amount; }
    bool IsCompleted() const { return amount == 0; }

private:
    LevelGoalData data;
    ColorTileType color;
    int amount;
};

} // namespace Quillaby
