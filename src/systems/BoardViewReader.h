#pragma once

#include "board/BoardView.h"

namespace Quillaby::Platform::Ecs
{
class World;
}

namespace Quillaby
{

// Overwrites `view` with the board of the play and its open goals, reusing the
// view's storage.
void ReadBoardView(const Platform::Ecs::World& world, BoardView& view);

} // namespace Quillaby
