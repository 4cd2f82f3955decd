#pragma once

#include "board/SelectionLine.h"
#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/SlotType.h"
#include "platform/scene/Prefab.h"

#include <filesystem>

namespace Quillaby::Platform::Render
{
class SpriteAtlas;
}

// The game scene's templates, built in code. Every board template is drawn at
// the size of one cell (the Color1 tile's sprite), so the grid closes.
namespace Quillaby::Templates
{

using Platform::Prefab;
using Platform::Render::SpriteAtlas;

// The resource name under which the selection-line segment is registered.
inline constexpr const char* SelectionLineName = SelectionLine::TemplatePath;

Prefab ColorTile(ColorTileType type, SpriteAtlas& atlas);
Prefab Blocker(BlockerType type, SpriteAtlas& atlas);
Prefab Collectible(CollectibleType type, SpriteAtlas& atlas);
Prefab Slot(SlotType type, SpriteAtlas& atlas);
Prefab BackgroundSquare(bool dark, SpriteAtlas& atlas);

Prefab ColorTileParticles(ColorTileType type, SpriteAtlas& atlas);
Prefab SlotParticles(SlotType type, SpriteAtlas& atlas);
Prefab BlockerParticles(BlockerType type, SpriteAtlas& atlas);
Prefab CollectibleParticles(CollectibleType type, SpriteAtlas& atlas);

// A segment whose line, at local scale (2, 2 × d) with its up axis turned
// toward a point d away, runs from the object's position to that point: a
// sprite one unit tall whose upper half holds the 0.5 unit line.
Prefab SelectionLine(SpriteAtlas& atlas, const std::filesystem::path& artFolder);

Prefab SoundFxPlayer();

} // namespace Quillaby::Templates
