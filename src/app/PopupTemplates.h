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
class CoinsSystem;

// Every popup of the game, built in code and registered as the resource
// "Popups/<ClassName>". The atlas, configuration and coins must outlive the resources.
namespace PopupTemplates
{

void RegisterAll(Platform::Resources& resources, Platform::Render::SpriteAtlas& atlas,
                 const GameConfiguration& config, CoinsSystem& coins);

} // namespace PopupTemplates

} // namespace Quillaby
