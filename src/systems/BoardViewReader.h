#pragma once

#include "board/BoardView.h"

namespace Quillaby::Platform
{
class Scene;
namespace Ecs
{
class World;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

// Overwrites `view` with the board of the game scene and its open goals (none
// when the scene has no goals widget), reusing the view's storage.
void ReadBoardView(const Platform::Scene& scene, const Platform::Ecs::World& world,
                   BoardView& view);

} // namespace Quillaby
