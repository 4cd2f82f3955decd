#pragma once

#include <cassert>
#include <cstdint>

namespace Quillaby
{

// A cell of a board: column X (0 at the left), row Y (0 at the top). On a board
// Width columns wide its index is X + Y * Width, the order of every board array.
struct BoardCell
{
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr std::int32_t ToIndex(std::int32_t width) const
    {
        assert(width > 0 && X >= 0 && X < width && Y >= 0 && "cell outside the board");
        return X + Y * width;
    }

    static constexpr BoardCell FromIndex(std::int32_t index, std::int32_t width)
    {
        assert(width > 0 && index >= 0 && "index outside the board");
        return {index % width, index / width};
    }

    friend constexpr bool operator==(BoardCell, BoardCell) = default;
};

} // namespace Quillaby
