#include "meta/LevelScreen.h"

#include "platform/ecs/World.h"
#include "platform/scene/Services.h"
#include "systems/GameProgressionSystem.h"

namespace Quillaby
{

void LevelScreen::Start()
{
    BaseScreen::Start();
    if (auto* progression =
            GetServices().Get<Platform::Ecs::World>().FindSystem<GameProgressionSystem>())
        progression->IsPlayerComingFromLevelScreen = true;
}

} // namespace Quillaby
