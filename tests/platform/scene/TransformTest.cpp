/*
 * Checks that positions, rotations and scales combine through a parent, that the reverse
 * conversions undo this, and what a change of parent keeps.
 */
#include "platform/scene/SceneFixture.h"

namespace Quillaby::Platform::Testing
{
namespace
{

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-4f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-4f);
    EXPECT_NEAR(actual.Z, expected.Z, 1e-4f);
}

// Parent at (10, 0, 1), turned 90° and scaled 2; child below it.
class TransformTest : public SceneFixture
{
protected:
    TransformTest()
    {
        Transform& p = parent.GetTransform();
        p.LocalPosition = {10.0f, 0.0f, 1.0f};
        p.LocalRotation = 90.0f;
        p.LocalScale = {2.0f, 2.0f};
        child.GetTransform().LocalPosition = {1.0f, 0.0f, 0.5f};
    }

    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = scene.CreateObject("Child", &parent);
};

TEST_F(TransformTest, WorldValuesGoThroughParents)
{
    const Transform& t = child.GetTransform();
    // The local (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (10, 2). Z is only
    // added, not scaled: 1 + 0.5 = 1.5.
    ExpectNear(t.Position(), {10.0f, 2.0f, 1.5f});
    EXPECT_FLOAT_EQ(t.Rotation(), 90.0f);
    EXPECT_EQ(t.Scale(), (Vector2{2.0f, 2.0f}));

    child.GetTransform().SetPosition({8.0f, 0.0f, 1.0f});
    // Backwards: (8, 0) less (10, 0) is (-2, 0), turned back (0, 2), halved (0, 1).
    ExpectNear(child.GetTransform().LocalPosition, {0.0f, 1.0f, 0.0f});
    ExpectNear(parent.GetTransform().InverseTransformPoint(
                   parent.GetTransform().TransformPoint({3.0f, -4.0f, 0.0f})),
               {3.0f, -4.0f, 0.0f});
}

TEST_F(TransformTest, ReparentingKeepsLocalOrWorldPlacement)
{
    GameObject& other = scene.CreateObject("Other");
    other.GetTransform().LocalPosition = {-5.0f, 0.0f, 0.0f};

    child.SetParent(&other);
    // The local position stays, so the world one becomes 1 - 5 = -4.
    ExpectNear(child.GetTransform().Position(), {-4.0f, 0.0f, 0.5f});

    child.SetParent(&parent, true);
    ExpectNear(child.GetTransform().Position(), {-4.0f, 0.0f, 0.5f});
}

} // namespace
} // namespace Quillaby::Platform::Testing
