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

// Every popup of the game, built in code and registered as the resource
// "Popups/<ClassName>". The atlas and configuration must outlive the resources.
namespace PopupTemplates
{

// Registers "Popups/<className>" as a popup made by `build`.
void Register(Platform::Resources& resources, const char* className,
              std::function<void(Platform::GameObject& root)> build);

void RegisterAll(Platform::Resources& resources, Platform::Render::SpriteAtlas& atlas,
                 const GameConfiguration& config);

} // namespace PopupTemplates

} // namespace Quillaby
