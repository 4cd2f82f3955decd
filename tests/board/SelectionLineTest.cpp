#include "board/SelectionLine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Vector3;

// A segment starts on the earlier tile, is turned so that its up axis points
// at the later one, and is stretched to reach it.
TEST(SelectionLine, ASegmentReachesFromItsStartToItsEnd)
{
    struct Case
    {
        Vector3 Start, End;
        float Rotation, Length;
    };
    const std::vector<Case> cases = {
        {{1.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, 0.0f, 1.0f},    // up
        {{1.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 90.0f, 1.0f},   // left
        {{1.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 0.0f}, -90.0f, 1.0f},  // right
        {{0.0f, 0.0f, 0.0f}, {0.0f, -0.5f, 0.0f}, 180.0f, 0.5f}, // down
        {{0.0f, 0.0f, 0.0f}, {0.8f, 0.8f, 0.0f}, -45.0f, 1.1313708f},
        {{0.0f, 0.0f, 0.0f}, {-0.8f, -0.8f, 0.0f}, 135.0f, 1.1313708f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "to " << c.End.X << "," << c.End.Y);
        const SelectionLine::Pose pose = SelectionLine::SegmentPose(c.Start, c.End);
        EXPECT_EQ(pose.Position, c.Start);
        // -180 and 180 degrees are the same turn.
        EXPECT_NEAR(std::remainder(pose.Rotation - c.Rotation, 360.0f), 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(pose.Scale.X, SelectionLine::Stretch);
        EXPECT_NEAR(pose.Scale.Y, SelectionLine::Stretch * c.Length, 1e-5f);
    }
}

} // namespace
} // namespace Quillaby
