#pragma once

#include "platform/ecs/SystemBase.h"

namespace Quillaby
{

// Carries the level map's choice into the game scene: the world outlives
// scenes, so the flag set by the map is still there when the game screen
// starts. No per-frame work; never switched on.
class GameProgressionSystem : public Platform::Ecs::SystemBase
{
public:
    bool IsPlayerComingFromLevelScreen = false;
};

} // namespace Quillaby
