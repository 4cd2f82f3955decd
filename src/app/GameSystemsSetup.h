#pragma once

namespace Quillaby::Platform
{
class Scene;
namespace Ecs
{
class World;
}
} // namespace Quillaby::Platform

namespace Quillaby::GameSystemsSetup
{

// Creates every game system in the world, switched off, in the frame order:
// the simulation group, then the presentation group, then the late simulation
// group.
void CreateAll(Platform::Ecs::World& world, Platform::Scene& scene);

} // namespace Quillaby::GameSystemsSetup
