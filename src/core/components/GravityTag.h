#pragma once

namespace Quillaby
{

// Marks a tile whose scene object must move to its new cell.
struct GravityTag
{
};

} // namespace Quillaby
