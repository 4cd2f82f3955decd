#pragma once

namespace Quillaby
{

// The only component of a hole cell's marker entity.
struct HoleSlotData
{
};

} // namespace Quillaby
