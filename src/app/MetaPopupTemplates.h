#pragma once

namespace Quillaby::Platform
{
class Resources;
namespace Render
{
class SpriteAtlas;
}
} // namespace Quillaby::Platform

// The popups around the levels, built in code: the start of a level and the
// settings, registered as "Popups/<ClassName>".
namespace Quillaby::MetaPopupTemplates
{

void RegisterAll(Platform::Resources& resources, Platform::Render::SpriteAtlas& atlas);

} // namespace Quillaby::MetaPopupTemplates
