#include "board/BoardLayout.h"

#include <gtest/gtest.h>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-5f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-5f);
    EXPECT_EQ(actual.Z, expected.Z);
}

// A 3 x 2 board of 0.8 x 0.5 cells: row 0 on top, rows grow downward.
TEST(BoardLayout, CellsStandACellApartFromTheTopLeft)
{
    const BoardLayout layout(3, 2, 0.8f, 0.5f);
    struct Case
    {
        int X, Y;
        Vector3 Expected;
    };
    for (const Case c : {Case{0, 0, {0.0f, 0.0f, 0.0f}}, Case{2, 0, {1.6f, 0.0f, 0.0f}},
                         Case{0, 1, {0.0f, -0.5f, 0.0f}}, Case{2, 1, {1.6f, -0.5f, 0.0f}}})
    {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
        ExpectNear(layout.GridPosition(c.X, c.Y), c.Expected);
    }
    EXPECT_FLOAT_EQ(layout.TotalWidth(), 1.6f);
    EXPECT_FLOAT_EQ(layout.TotalHeight(), 0.5f);
}

// The outer columns end up mirrored about x = 0, and the middle row 0.13 units
// per column below y = 0; a single column or row spans nothing.
TEST(BoardLayout, CentringPutsTheBoardsMiddleBelowTheOrigin)
{
    struct Case
    {
        int Width, Height;
        float Drop;
    };
    for (const Case c : {Case{3, 2, 0.39f}, Case{9, 9, 1.17f}, Case{1, 1, 0.13f}})
    {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height);
        const BoardLayout layout(c.Width, c.Height, 0.8f, 0.5f);
        const Vector3 offset = layout.CenteringOffset();
        const Vector3 first = layout.GridPosition(0, 0) + offset;
        const Vector3 last = layout.GridPosition(c.Width - 1, c.Height - 1) + offset;
        EXPECT_NEAR(first.X + last.X, 0.0f, 1e-5f);
        EXPECT_NEAR(0.5f * (first.Y + last.Y), -c.Drop, 1e-5f);
    }
}

// The camera sees the span of the column centres times the zoom across the
// screen's width; six columns or fewer get half as much zoom again.
TEST(BoardLayout, TheCameraShowsTheBoardsWidthTimesTheZoom)
{
    struct Case
    {
        int Columns;
        int ScreenWidth, ScreenHeight;
        float VisibleWidthPerCellAndZoom;
    };
    const std::vector<Case> cases = {
        {7, 720, 1280, 6.0f}, {9, 720, 1280, 8.0f},  {6, 720, 1280, 7.5f},
        {2, 720, 1280, 1.5f}, {7, 1080, 1080, 6.0f},
    };
    const float cell = 0.8f;
    const float zoom = 1.25f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.Columns << " columns on " << c.ScreenWidth << "x" << c.ScreenHeight);
        const BoardLayout layout(c.Columns, 9, cell, cell);
        const float size = layout.CameraSize(zoom, c.ScreenWidth, c.ScreenHeight);
        const float visibleWidth = 2.0f * size * float(c.ScreenWidth) / float(c.ScreenHeight);
        EXPECT_NEAR(visibleWidth, c.VisibleWidthPerCellAndZoom * cell * zoom, 1e-4f);
    }
}

TEST(BoardLayout, AScreenWithoutPixelsGetsNoCameraSize)
{
    const BoardLayout layout(7, 9, 0.8f, 0.8f);
    EXPECT_EQ(layout.CameraSize(1.0f, 0, 1280), 0.0f);
    EXPECT_EQ(layout.CameraSize(1.0f, 720, 0), 0.0f);
}

} // namespace
} // namespace Quillaby
