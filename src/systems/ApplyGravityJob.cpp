/*
 * Drops each movable tile to the lowest empty cell it can reach in its column. Rows count
 * downwards, and a cell's index is x + row * Width. The tile array changes at once, so later steps
 * of the scan see each move, while component changes wait in the command buffer.
 */
#include "systems/ApplyGravityJob.h"

#include "core/components/BlockerData.h"
#include "core/components/GravityTag.h"
#include "core/components/HoleSlotData.h"
#include "core/components/TilePosition.h"
#include "core/components/WorldPosition.h"
#include "platform/ecs/EntityCommandBuffer.h"
#include "platform/ecs/EntityManager.h"

namespace Quillaby
{

using Platform::Ecs::Entity;

int ApplyGravityJob::Execute() const
{
    int moved = 0;
    for (int x = 0; x < Width; ++x)
    {
        // Bottom up, so every cell below the current row has already settled.
        for (int b = Height - 1; b >= 0; --b)
        {
            // With A, B and two empty cells from the top, B moves from row 1 to 3, then A from row
            // 0 to 2, and the result is 2.
            const Entity entity = Tiles[std::size_t(x + b * Width)];
            if (!IsMovable(entity))
                continue;
            const int g = LowestEmptyBelow(x, b);
            if (g < 0)
                continue;
            Move(entity, x, b, g);
            ++moved;
        }
    }
    return moved;
}

bool ApplyGravityJob::IsMovable(Entity entity) const
{
    // The null test comes first, so components are only looked up on a real entity.
    return !entity.IsNull() && !Entities.HasComponent<BlockerData>(entity) &&
           !Entities.HasComponent<HoleSlotData>(entity);
}

// The lowest empty cell from `row` down to the next blocker, or -1; tiles and
// holes do not stop the scan.
int ApplyGravityJob::LowestEmptyBelow(int x, int row) const
{
    int lowest = -1;
    for (int r = row; r < Height; ++r)
    {
        const Entity cell = Tiles[std::size_t(x + r * Width)];
        if (cell.IsNull())
            lowest = r;
        else if (Entities.HasComponent<BlockerData>(cell))
            break;
    }
    return lowest;
}

void ApplyGravityJob::Move(Entity entity, int x, int from, int to) const
{
    const int rows = to - from;
    Tiles[std::size_t(x + to * Width)] = entity;
    const TilePosition cell = Entities.GetComponent<TilePosition>(entity);
    Ecb.SetComponent(entity, TilePosition{cell.X, cell.Y + rows});
    WorldPosition world = Entities.GetComponent<WorldPosition>(entity);
    // Rows grow downwards but world Y grows upwards, hence the subtraction.
    world.Y -= SpriteHeight * float(rows);
    Ecb.SetComponent(entity, world);
    Ecb.AddComponent(entity, GravityTag{});
    // Emptying the old cell lets a tile above fall into it in this same pass.
    Tiles[std::size_t(x + from * Width)] = Entity::Null();
}

} // namespace Quillaby
