#pragma once

#include "platform/render/PixelRect.h"

#include <optional>
#include <vector>

namespace Quillaby::Platform::Render
{

// Places rectangles on horizontal shelves of a fixed-size page, each with
// `Padding` free pixels on every side (so two neighbours are 2 × Padding
// apart and the page edge is Padding away).
class ShelfPacker
{
public:
    ShelfPacker(int width, int height, int padding);

    // Where the content of a width × height rectangle goes; none when the page is full.
    std::optional<PixelRect> Insert(int width, int height);
    void Reset();

private:
    struct Shelf
    {
        int Y = 0;
        int Height = 0;
        int UsedWidth = 0;
    };

    int width;
    int height;
    int padding;
    std::vector<Shelf> shelves;
};

} // namespace Quillaby::Platform::Render
