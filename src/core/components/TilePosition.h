#pragma once

#include <cstdint>

namespace Quillaby
{

// The tile's cell: column X from the left, row Y from the top.
struct TilePosition
{
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

} // namespace Quillaby
