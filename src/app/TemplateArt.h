#pragma once

#include <filesystem>
#include <string>

namespace Quillaby::Platform::Render
{
class SpriteAtlas;
struct Sprite;
} // namespace Quillaby::Platform::Render

namespace Quillaby::TemplateArt
{

// The art folder of an asset root: its art/.
std::filesystem::path ArtFolder(const std::filesystem::path& assetRoot);

// The atlas sprite of that name, from the art folder the game declared in
// the atlas (its pixels come before the first frame that draws it; a game
// without a screen never rasterises). A missing file is a data error: a
// message and a plain grey cell-sized square in its place.
const Platform::Render::Sprite* Find(Platform::Render::SpriteAtlas& atlas, const std::string& name);

// The cell size in world units: the Color1 tile's sprite.
float CellSize(Platform::Render::SpriteAtlas& atlas);

} // namespace Quillaby::TemplateArt
