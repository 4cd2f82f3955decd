/*
 * Gives a tile its booster in two places: BoosterData on the entity, which the rules can query,
 * and the decoration on the Tile. Both overloads find the entity through the object's link and let
 * BoosterTarget decide whether it qualifies, so a refused object is left unchanged.
 */
#include "board/Tile.h"
#include "board/TileUtils.h"
#include "core/components/BoosterData.h"
#include "platform/ecs/EntityCommandBuffer.h"
#include "platform/ecs/EntityManager.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/GameObject.h"

namespace Quillaby
{

using Platform::GameObject;
using Platform::Ecs::Entity;
using Platform::Ecs::EntityManager;

namespace
{

// The tile that may take a booster of `type`: null when the object carries
// a booster already or is no colour tile.
Tile* BoosterTarget(const GameObject& go, Entity entity, const EntityManager& entityManager)
{
    // The entity is checked before the object, so a tile with BoosterData keeps its first booster
    // type.
    if (!entityManager.Exists(entity) || entityManager.HasComponent<BoosterData>(entity))
        return nullptr;
    return go.GetComponent<Tile>();
}

Entity EntityOf(const GameObject& go)
{
    const auto* link = go.GetComponent<Platform::EntityLink>();
    return link ? link->GetEntity() : Entity::Null();
}

} // namespace

void TileUtils::AddBoosterToTile(GameObject& go, BoosterType type, EntityManager& entityManager,
                                 Platform::Ecs::EntityCommandBuffer& buffer)
{
    const Entity entity = EntityOf(go);
    if (Tile* tile = BoosterTarget(go, entity, entityManager))
    {
        // The decoration shows at once, but the check above sees BoosterData only after the buffer
        // has been played back.
        buffer.AddComponent(entity, BoosterData{type});
        tile->AddBooster(type);
    }
}

void TileUtils::AddBoosterToTile(GameObject& go, BoosterType type, EntityManager& entityManager)
{
    const Entity entity = EntityOf(go);
    if (Tile* tile = BoosterTarget(go, entity, entityManager))
    {
        // Added directly, so a second call for the same tile finds it and changes nothing.
        entityManager.AddComponent(entity, BoosterData{type});
        tile->AddBooster(type);
    }
}

} // namespace Quillaby
