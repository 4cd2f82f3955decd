#pragma once

#include "board/GameScreenLayout.h"
#include "platform/scene/Vector3.h"

namespace Quillaby
{

// Where the cells of a board stand, from the size of one cell: column x lies
// x cells right of column 0, row y lies y cells below row 0; and how much of
// the world the camera must show for the board to fill the screen's width.
class BoardLayout
{
public:
    static constexpr float HorizontalSpacing = 0.0f;
    static constexpr float VerticalSpacing = 0.0f;

    BoardLayout(int width, int height, float cellWidth, float cellHeight)
        : width(width), height(height), cellWidth(cellWidth), cellHeight(cellHeight)
    {
    }

    // The cell's centre before centring.
    Platform::Vector3 GridPosition(int x, int y) const;
    // Between the centres of the outer columns, and of the outer rows.
    float TotalWidth() const;
    float TotalHeight() const;
    // Added to every grid position: the board's middle lands on x = 0 and
    // 0.13 units below y = 0 for every column.
    Platform::Vector3 CenteringOffset() const;
    // The camera's orthographic size (half the visible height) that shows
    // TotalWidth times the zoom across the screen; boards of six columns or
    // fewer get half as much zoom again. 0 for a screen without pixels.
    float CameraSize(float zoom, int screenWidth, int screenHeight) const;

    struct CameraFit
    {
        Platform::Vector3 Position;
        float OrthographicSize = 0;
    };
    // The camera that shows the centred board's cells, outer edge to outer
    // edge, on the `board` pixels of the screen.
    CameraFit CameraFor(const ScreenRect& board, int screenWidth, int screenHeight) const;
    // The cell's size in pixels that CameraSize gives (0 for a one-column board).
    float CellPixels(float cameraSize, int screenHeight) const;

private:
    int width;
    int height;
    float cellWidth;
    float cellHeight;
};

} // namespace Quillaby
