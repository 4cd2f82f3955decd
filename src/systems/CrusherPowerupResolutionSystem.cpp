/*
 * Resolves a tap by testing one board layer after another: tile, collectible, slot, blocker. Each
 * hit of the right kind plays the hammer, destroys the piece with cause Powerup and then reports
 * the powerup resolved. A tap that hits nothing usable changes nothing, and the next press is
 * tried afresh.
 */
#include "systems/CrusherPowerupResolutionSystem.h"

#include "board/Blocker.h"
#include "board/Collectible.h"
#include "board/PowerupEffect.h"
#include "board/Slot.h"
#include "board/Tile.h"
#include "board/TileUtils.h"
#include "core/components/TilePosition.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"

namespace Quillaby
{

using Platform::GameObject;

void CrusherPowerupResolutionSystem::OnCreate()
{
    Listen<Event>();
}

// The layers are tried top down and the first one hit decides, even when its
// object is not what the layer promises.
void CrusherPowerupResolutionSystem::ResolvePowerup()
{
    if (!PointerWentDown())
        return;
    if (GameObject* tile = Pick(tileLayer))
    {
        if (tile->GetComponent<Tile>())
            CrushTile(*tile);
        return;
    }
    if (GameObject* collectible = Pick(collectibleLayer))
    {
        if (collectible->GetComponent<Collectible>())
            CrushTile(*collectible);
        return;
    }
    if (GameObject* slot = Pick(slotLayer))
    {
        if (!slot->GetComponent<Slot>())
            return;
        // A slot is struck at its own transform position, while the other pieces are struck at the
        // centre of their cell. The hammer comes first because it is given the object that the
        // next call destroys.
        Strike(*slot, slot->GetTransform().Position());
        TileUtils::DestroySlot(*slot, GetBoard(), World(), ClearCause::Powerup);
        OnResolvedPowerup();
        return;
    }
    GameObject* blocker = Pick(blockerLayer);
    if (!blocker || !blocker->GetComponent<Blocker>())
        return;
    const TilePosition cell = World().GetComponent<TilePosition>(EntityOf(*blocker));
    Strike(*blocker, CentreOf(GetBoard().Index(cell.X, cell.Y)));
    TileUtils::DestroyBlocker(GetBoard().Index(cell.X, cell.Y), GetBoard(), World(),
                              ClearCause::Powerup);
    OnResolvedPowerup();
}

// Serves tiles and collectibles alike, since both are destroyed by cell index. The object's entity
// must carry a TilePosition, which is read before the piece goes.
void CrusherPowerupResolutionSystem::CrushTile(GameObject& object)
{
    const TilePosition cell = World().GetComponent<TilePosition>(EntityOf(object));
    Strike(object, CentreOf(GetBoard().Index(cell.X, cell.Y)));
    TileUtils::DestroyTile(GetBoard().Index(cell.X, cell.Y), GetBoard(), World(), true,
                           ClearCause::Powerup);
    OnResolvedPowerup();
}

void CrusherPowerupResolutionSystem::Strike(const GameObject& struck, Platform::Vector3 at)
{
    // The hammer is optional: without an effect the piece is still destroyed.
    if (PowerupEffect* effect = Effect())
        effect->PlayHammer(&struck, at, CellSize());
}

} // namespace Quillaby
