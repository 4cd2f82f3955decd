#pragma once

#include "core/ColorTileType.h"
#include "core/LevelGoalData.h"
#include "core/PlatformParts.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Quillaby::Platform
{
class GameObject;
struct Prefab;
} // namespace Quillaby::Platform

namespace Quillaby
{

struct GoalSprites;

// A goal's icon and amount inside the level goals and start-game popups.
class GoalItem : public Platform::Behaviour
{
public:
    // Wired by the item's template.
    void SetParts(Platform::Gui::Image* image, Platform::Gui::Label* text)
    {
        tileImage = image;
        amountText = text;
    }

    void Initialize(const Platform::Render::Sprite* sprite, int amount);

private:
    Platform::Gui::Image* tileImage = nullptr;
    Platform::Gui::Label* amountText = nullptr;
};

// One item made from `prefab` (it carries a GoalItem) under `group` per goal,
// in goal order, with the goal's icon and full amount. A random-colour goal
// shows the colour at its position of `order`; an order too short for it (a
// damaged store) leaves the icon out.
void ShowGoalItems(Platform::GameObject& group, const Platform::Prefab& prefab,
                   const GoalSprites& sprites, const std::vector<LevelGoalData>& goals,
                   const std::vector<ColorTileType>& order);

} // namespace Quillaby
