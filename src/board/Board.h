#pragma once

#include "platform/ecs/Entity.h"
#include "platform/scene/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillaby::Platform
{
class GameObject;
}

namespace Quillaby
{

// The board arrays every board system reads and writes: cell (x, y) is index
// x + y * Width, row 0 at the top; each array has Width * Height entries.
struct Board
{
    int Width = 0;
    int Height = 0;
    // Null entity where a cell has no tile; a hole cell holds its marker entity.
    std::vector<Platform::Ecs::Entity> TileEntities;
    // Null for holes, empty cells and cleared cells.
    std::vector<Platform::GameObject*> TileGos;
    // Null where the slot is Normal or was destroyed.
    std::vector<Platform::GameObject*> Slots;
    // Cell centres in world units, after centring; fixed for the level.
    std::vector<Platform::Vector3> TilePositions;
    // Records of cleared pieces raised so far: the next one's Order.
    std::uint32_t RecordsRaised = 0;

    int Index(int x, int y) const { return x + y * Width; }
    std::size_t CellCount() const { return std::size_t(Width * Height); }
};

} // namespace Quillaby
