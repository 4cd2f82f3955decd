#include "game/LevelGoalsPopup.h"

#include "core/LevelData.h"
#include "game/GoalItem.h"
#include "game/LevelColorOrder.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <cassert>

namespace Quillaby
{

namespace
{

// The colour at the goal's position of the stored order; an order too short
// for it (a damaged store) leaves the icon out.
std::optional<ColorTileType> ColorAt(const std::vector<ColorTileType>& order,
                                     RandomColorTileType position)
{
    const auto index = static_cast<std::size_t>(position);
    if (index >= order.size())
        return std::nullopt;
    return order[index];
}

} // namespace

void LevelGoalsPopup::Start()
{
    Popup::Start();
    CloseAfter(LifeSeconds);
}

void LevelGoalsPopup::SetGoals(const LevelData& levelData)
{
    assert(goalGroup && goalPrefab && "the goals popup is wired by its template");
    const std::vector<ColorTileType> order =
        TakeLevelColorOrder(GetServices().Get<Platform::IPrefs>());
    for (const LevelGoalData& goal : levelData.Goals)
    {
        Platform::GameObject& item = GetScene().Instantiate(*goalPrefab, goalGroup);
        const Platform::Render::Sprite* sprite = nullptr;
        if (goal.Type != GoalType::CollectRandomTiles)
            sprite = sprites.IconFor(goal, {});
        else if (const auto color = ColorAt(order, goal.RandomColorTileType))
            sprite = sprites.IconFor(goal, *color);
        if (auto* goalItem = item.GetComponent<GoalItem>())
            goalItem->Initialize(sprite, goal.Amount);
    }
}

} // namespace Quillaby
