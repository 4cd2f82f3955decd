#pragma once

#include "platform/scene/Vector2.h"

namespace Quillaby::Platform
{
class GameObject;
class Scene;
} // namespace Quillaby::Platform

namespace Quillaby
{

struct GameConfiguration;
class CheckForFreeLives;

// The lives and coins of the player where a screen shows them, built in code:
// the scene's CheckForFreeLives, and the two counters ("Lives", "Coins"), each
// one button that leads to its popup.
namespace LivesAndCoins
{

// Every scene that shows or changes lives has one.
CheckForFreeLives& AddLifeRegeneration(Platform::Scene& scene);
// The two counters side by side under `parent`, their pair centred where
// RectLayout::Pinned(anchor, size, centre) would put one element.
void BuildCounters(Platform::GameObject& parent, const GameConfiguration& config,
                   Platform::Vector2 anchor, Platform::Vector2 centre);

} // namespace LivesAndCoins

} // namespace Quillaby
