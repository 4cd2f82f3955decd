#pragma once

#include "platform/scene/Prefab.h"

#include <string>

namespace Quillaby::Platform
{
class GameObject;
class Resources;
namespace Render
{
class SpriteAtlas;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

struct GameConfiguration;

// The popups of a play, built in code: level goals, pause, out of moves, win,
// lose and the end-game award, registered as "Popups/<ClassName>".
namespace GamePopupTemplates
{

// A row, centred on the card at `y` below its top, that lays its children out side by side.
Platform::GameObject& Row(Platform::GameObject& card, const std::string& name, float y,
                          float height);
// A goal's icon with its full amount below it (a GoalItem).
Platform::Prefab GoalItemPrefab();
inline constexpr float GoalItemHeight = 210;

void RegisterAll(Platform::Resources& resources, Platform::Render::SpriteAtlas& atlas,
                 const GameConfiguration& config);

} // namespace GamePopupTemplates

} // namespace Quillaby
