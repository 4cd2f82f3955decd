#pragma once

#include "board/IFallingTile.h"
#include "core/components/TilePosition.h"
#include "platform/ecs/Entity.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Quillaby::Platform::Ecs
{
class EntityManager;
}

namespace Quillaby
{

// On every collectible object: collected when a fall leaves it at the bottom
// of its column. Collectibles are not on the "Tile" layer and carry no Tile,
// so only explicit requests (the crusher, reaching the bottom) remove them.
class Collectible : public Platform::Behaviour, public IFallingTile
{
public:
    void OnTileFell() override;

    // True in the bottom row, or when every cell below in the column is a hole.
    static bool IsBottomPosition(TilePosition tilePos, int width, int height,
                                 const std::vector<Platform::Ecs::Entity>& tiles,
                                 const Platform::Ecs::EntityManager& entityMgr);
};

} // namespace Quillaby
