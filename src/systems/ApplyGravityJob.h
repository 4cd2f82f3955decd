#pragma once

#include "platform/ecs/Entity.h"

#include <span>

namespace Quillaby::Platform::Ecs
{
class EntityCommandBuffer;
class EntityManager;
} // namespace Quillaby::Platform::Ecs

namespace Quillaby
{

// The gravity pass over the board: column by column, from the bottom row up,
// each colour tile or collectible drops into the lowest empty cell below it
// before the next blocker; holes are passed over. Tiles is written in place;
// the moved tiles' TilePosition, WorldPosition and GravityTag go through Ecb.
struct ApplyGravityJob
{
    Platform::Ecs::EntityCommandBuffer& Ecb;
    std::span<Platform::Ecs::Entity> Tiles;
    const Platform::Ecs::EntityManager& Entities;
    int Width = 0;
    int Height = 0;
    float SpriteHeight = 0.0f;

    // Answers the number of tiles moved.
    int Execute() const;

private:
    bool IsMovable(Platform::Ecs::Entity entity) const;
    int LowestEmptyBelow(int x, int row) const;
    void Move(Platform::Ecs::Entity entity, int x, int from, int to) const;
};

} // namespace Quillaby
