/*
 * Packs first-fit: a rectangle goes on the earliest shelf with enough height and room, else on a
 * new shelf below the last one. A shelf keeps the height of the cell that opened it and its cells
 * are never freed one by one, so only Reset gives room back.
 */
#include "platform/render/ShelfPacker.h"

namespace Quillaby::Platform::Render
{

ShelfPacker::ShelfPacker(int width, int height, int padding)
    : width(width), height(height), padding(padding)
{
}

std::optional<PixelRect> ShelfPacker::Insert(int contentWidth, int contentHeight)
{
    const int cellWidth = contentWidth + 2 * padding;
    const int cellHeight = contentHeight + 2 * padding;
    if (cellWidth > width || cellHeight > height)
        return std::nullopt;
    for (Shelf& shelf : shelves)
    {
        if (cellHeight <= shelf.Height && shelf.UsedWidth + cellWidth <= width)
        {
            const PixelRect placed{shelf.UsedWidth + padding, shelf.Y + padding, contentWidth,
                                   contentHeight};
            // Padding 1 and 10 × 8 content use a 12 × 10 cell, so the next content starts 12
            // further right.
            shelf.UsedWidth += cellWidth;
            return placed;
        }
    }
    const int top = shelves.empty() ? 0 : shelves.back().Y + shelves.back().Height;
    if (top + cellHeight > height)
        return std::nullopt;
    shelves.push_back({top, cellHeight, cellWidth});
    return PixelRect{padding, top + padding, contentWidth, contentHeight};
}

void ShelfPacker::Reset()
{
    shelves.clear();
}

} // namespace Quillaby::Platform::Render
