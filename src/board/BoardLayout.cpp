/*
 * Works out where a board's cells stand in the world and how large the camera view must be to
 * frame them. Grid positions grow right and down from cell (0, 0), and CameraFor expects them to
 * have been shifted by CenteringOffset. CameraSize and CameraFor are two separate ways to frame
 * the same board.
 */
#include "board/BoardLayout.h"

namespace Quillaby
{

using Platform::Vector3;

namespace
{

constexpr int MostColumnsZoomedIn = 6;
constexpr float SmallBoardZoom = 1.5f;
constexpr float DropPerColumn = 0.13f;

} // namespace

Vector3 BoardLayout::GridPosition(int x, int y) const
{
    return {float(x) * (cellWidth + HorizontalSpacing), -float(y) * (cellHeight + VerticalSpacing),
            0.0f};
}

float BoardLayout::TotalWidth() const
{
    return (cellWidth + HorizontalSpacing) * float(width - 1);
}

float BoardLayout::TotalHeight() const
{
    return (cellHeight + VerticalSpacing) * float(height - 1);
}

Vector3 BoardLayout::CenteringOffset() const
{
    return {-0.5f * TotalWidth(), 0.5f * TotalHeight() - DropPerColumn * float(width), 0.0f};
}

float BoardLayout::CameraSize(float zoom, int screenWidth, int screenHeight) const
{
    if (screenWidth <= 0 || screenHeight <= 0)
        return 0.0f;
    // Six columns of width 1 span 5 units; zoom 1 becomes 1.5, and a 1000 x 2000 screen gives 5 *
    // 1.5 * 2 * 0.5 = 7.5.
    if (width <= MostColumnsZoomedIn)
        zoom *= SmallBoardZoom;
    return TotalWidth() * zoom * (float(screenHeight) / float(screenWidth)) * 0.5f;
}

BoardLayout::CameraFit BoardLayout::CameraFor(const ScreenRect& board, int screenWidth,
                                              int screenHeight) const
{
    if (board.W <= 0)
        return {};
    // Counts whole cells, so it spans one cell more than TotalWidth.
    const float unitsPerPixel = (cellWidth + HorizontalSpacing) * float(width) / board.W;
    const Vector3 middle =
        CenteringOffset() + Vector3{0.5f * TotalWidth(), -0.5f * TotalHeight(), 0};
    // The camera moves against the wanted shift: a board right of the screen's middle needs a
    // camera further left.
    const float right = board.X + board.W / 2 - float(screenWidth) / 2;
    const float down = board.Y + board.H / 2 - float(screenHeight) / 2;
    return {{middle.X - right * unitsPerPixel, middle.Y + down * unitsPerPixel, 0},
            float(screenHeight) * unitsPerPixel / 2};
}

float BoardLayout::CellPixels(float cameraSize, int screenHeight) const
{
    return cameraSize > 0 ? cellWidth * float(screenHeight) / (2 * cameraSize) : 0.0f;
}

} // namespace Quillaby
