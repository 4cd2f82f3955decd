#pragma once

#include <functional>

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
class CoinsSystem;

// Every popup of the game, built in code and registered as the resource
// "Popups/<ClassName>". The atlas, configuration and coins must outlive the resources.
namespace PopupTemplates
{

// Registers "Popups/<className>" as a popup made by `build`.
void Register(Platform::Resources& resources, const char* className,
              std::function<void(Platform::GameObject& root)> build);

void RegisterAll(Platform::Resources& resources, Platform::Render::SpriteAtlas& atlas,
                 const GameConfiguration& config, CoinsSystem& coins);

} // namespace PopupTemplates

} // namespace Quillaby
