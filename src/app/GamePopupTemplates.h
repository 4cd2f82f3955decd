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

// The popups of a play, built in code: level goals, pause, out of moves, win,
// lose and the end-game award, registered as "Popups/<ClassName>".
namespace GamePopupTemplates
{

void RegisterAll(Platform::Resources& resources, Platform::Render::SpriteAtlas& atlas,
                 const GameConfiguration& config);

} // namespace GamePopupTemplates

} // namespace Quillaby
