#pragma once

#include "board/IFallingTile.h"
#include "core/components/TilePosition.h"
#include "platform/ecs/Entity.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Ecs
{
class EntityManager;
}

namespace Quillaby
{

struct Board;

// On every collectible object: collected when a fall leaves it at the bottom
// of its column. Collectibles are not on the "Tile" layer and carry no Tile,
// so only explicit requests (the crusher, reaching the bottom) remove them.
// It finds the Board and the Play among the scene's services.
class Collectible : public Platform::Behaviour, public IFallingTile
{
public:
    void OnTileFell() override;

    // True in the bottom row, or when every cell below in the column is a hole.
    static bool IsBottomPosition(TilePosition tilePos, const Board& board,
                                 const Platform::Ecs::EntityManager& entityMgr);
};

} // namespace Quillaby
