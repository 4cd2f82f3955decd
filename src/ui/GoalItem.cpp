/*
 * Turns a list of level goals into icon-and-amount items under a parent object. ShowGoalItems
 * makes one copy of the prefab per goal, looks up the icon, going through the level's colour order
 * where the goal needs it, and hands both values to the item's Initialize.
 */
#include "ui/GoalItem.h"

#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "ui/GoalSprites.h"

#include <cassert>
#include <optional>
#include <string>

namespace Quillaby
{

namespace
{

std::optional<ColorTileType> ColorAt(const std::vector<ColorTileType>& order,
                                     RandomColorTileType position)
{
    // The random position doubles as an index: an order of three colours answers positions 0 to 2,
    // and position 3 gives no colour.
    const auto index = static_cast<std::size_t>(position);
    if (index >= order.size())
        return std::nullopt;
    return order[index];
}

const Platform::Render::Sprite* IconOf(const GoalSprites& sprites, const LevelGoalData& goal,
                                       const std::vector<ColorTileType>& order)
{
    // Other goal types carry their own value, so the colour passed here is a filler that IconFor
    // never reads for them.
    if (goal.Type != GoalType::CollectRandomTiles)
        return sprites.IconFor(goal, {});
    const auto color = ColorAt(order, goal.RandomColorTileType);
    return color ? sprites.IconFor(goal, *color) : nullptr;
}

} // namespace

void GoalItem::Initialize(const Platform::Render::Sprite* sprite, int amount)
{
    assert(tileImage && amountText && "a goal item is wired before it is initialized");
    tileImage->Sprite = sprite;
    amountText->SetText(std::to_string(amount));
}

void ShowGoalItems(Platform::GameObject& group, const Platform::Prefab& prefab,
                   const GoalSprites& sprites, const std::vector<LevelGoalData>& goals,
                   const std::vector<ColorTileType>& order)
{
    for (const LevelGoalData& goal : goals)
    {
        Platform::GameObject& item = group.GetScene().Instantiate(prefab, &group);
        // A copy without a GoalItem stays in the group, but nothing is filled in.
        if (auto* goalItem = item.GetComponent<GoalItem>())
            goalItem->Initialize(IconOf(sprites, goal, order), goal.Amount);
    }
}

} // namespace Quillaby
