/*
 * Collects a collectible once its tile has fallen to the lowest cell of its column that is not a
 * hole, then asks for gravity by creating an event entity in the world.
 */
#include "board/Collectible.h"

#include "board/Board.h"
#include "board/Play.h"
#include "board/TileUtils.h"
#include "core/components/HoleSlotData.h"
#include "core/events/ApplyGravityData.h"
#include "platform/ecs/World.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace Quillaby
{

using Platform::Ecs::Entity;
using Platform::Ecs::World;

void Collectible::OnTileFell()
{
    const auto* link = GetComponent<Platform::EntityLink>();
    World& world = GetServices().Get<World>();
    // A tile without an entity link or a position is left alone.
    if (!link || !world.HasComponent<TilePosition>(link->GetEntity()))
        return;
    const TilePosition position = world.GetComponent<TilePosition>(link->GetEntity());
    Board& board = GetServices().Get<Board>();
    Play& play = GetServices().Get<Play>();
    if (!IsBottomPosition(position, board, world))
        return;
    play.LockInput();
    TileUtils::CollectLanded(board.Index(position.X, position.Y), board, world);
    // While a booster is exploding, no gravity is requested from here.
    if (!play.IsBoosterExploding())
        world.CreateEntity(ApplyGravityData{0, 0, MoveDirection::Vertical});
}

bool Collectible::IsBottomPosition(TilePosition tilePos, const Board& board,
                                   const Platform::Ecs::EntityManager& entityMgr)
{
    // In the last row the loop does not run and the answer is true. With Height 9, a tile in row 7
    // is also at the bottom if row 8 is a hole.
    for (int y = tilePos.Y + 1; y < board.Height; ++y)
    {
        const Entity below = board.TileEntities[std::size_t(board.Index(tilePos.X, y))];
        if (!entityMgr.HasComponent<HoleSlotData>(below))
            return false;
    }
    return true;
}

} // namespace Quillaby
