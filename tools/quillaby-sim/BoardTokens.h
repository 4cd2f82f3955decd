#pragma once

#include <string>
#include <vector>

namespace Quillaby::Platform::Ecs
{
class World;
}

namespace Quillaby
{
class LevelCreationSystem;
}

namespace Quillaby::Sim
{

// The board as it stands, as Grid rows of cell tokens (row 0 first): colour,
// booster and slot of each cell, read from the board arrays and the tile
// entities.
std::vector<std::string> BoardRows(const LevelCreationSystem& board,
                                   const Platform::Ecs::World& world);

} // namespace Quillaby::Sim
