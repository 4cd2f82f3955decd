#include "board/Collectible.h"

#include "board/TileUtils.h"
#include "core/components/HoleSlotData.h"
#include "core/events/ApplyGravityData.h"
#include "platform/ecs/World.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "pools/ParticlePools.h"
#include "sound/SoundPlayer.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

namespace Quillaby
{

using Platform::Ecs::Entity;
using Platform::Ecs::World;

void Collectible::OnTileFell()
{
    const auto* link = GetComponent<Platform::EntityLink>();
    World& world = GetServices().Get<World>();
    if (!link || !world.HasComponent<TilePosition>(link->GetEntity()))
        return;
    const TilePosition position = world.GetComponent<TilePosition>(link->GetEntity());
    LevelCreationSystem& board = world.GetSystem<LevelCreationSystem>();
    PlayerInputSystem& input = world.GetSystem<PlayerInputSystem>();
    if (!IsBottomPosition(position, board.Width, board.Height, board.TileEntities, world))
        return;
    input.LockInput();
    auto* particlePools = GetScene().FindObjectOfType<ParticlePools>();
    TileUtils::DestroyTile(position.X + position.Y * board.Width, board.TileEntities, board.TileGos,
                           board.Slots, *particlePools, true);
    if (!input.IsBoosterExploding())
        world.CreateEntity(ApplyGravityData{0, 0, MoveDirection::Vertical});
    SoundPlayer::PlaySoundFx("Collectable");
}

bool Collectible::IsBottomPosition(TilePosition tilePos, int width, int height,
                                   const std::vector<Entity>& tiles,
                                   const Platform::Ecs::EntityManager& entityMgr)
{
    for (int y = tilePos.Y + 1; y < height; ++y)
    {
        if (!entityMgr.HasComponent<HoleSlotData>(tiles[std::size_t(tilePos.X + y * width)]))
            return false;
    }
    return true;
}

} // namespace Quillaby
