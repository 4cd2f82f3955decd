#pragma once

namespace Quillaby::Platform
{
class Resources;
namespace Render
{
class SpriteAtlas;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

struct GameConfiguration;

// Every popup of the game, built in code and registered as the resource
// "Popups/<ClassName>". The atlas and configuration must outlive the resources.
namespace PopupTemplates
{

void RegisterAll(Platform::Resources& resources, Platform::Render::SpriteAtlas& atlas,
                 const GameConfiguration& config);

} // namespace PopupTemplates

} // namespace Quillaby
