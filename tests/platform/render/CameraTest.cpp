/*
 * Checks the conversion between screen pixels and world units, and which camera counts as the main
 * one. Each conversion case holds a matching pair of points and is run both ways, so the result
 * expected of WorldToScreen is also the input of ScreenToWorld.
 */
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Render
{
namespace
{

struct Conversion
{
    PixelSize Screen;
    // Half the height of the view in world units: 1280 px at size 5 shows 10 units, hence 128 px
    // each.
    float OrthographicSize;
    Vector2 CameraAt;
    Vector2 World;
    // Counted from the top left with y downwards, while world y goes up. At 128 px per unit, world
    // (1, 2) is 360 + 128 = 488 across and 640 - 256 = 384 down.
    Vector2 Screenpoint;
};

using CameraTest = testing::TestWithParam<Conversion>;

TEST_P(CameraTest, ConvertsBetweenScreenAndWorldBothWays)
{
    const Conversion& c = GetParam();
    NullRenderBackend backend(c.Screen);
    RenderFixture fixture(backend, c.OrthographicSize);
    fixture.camera->GetTransform().LocalPosition = {c.CameraAt.X, c.CameraAt.Y, -10};

    const Vector2 screen = fixture.camera->WorldToScreen({c.World.X, c.World.Y, 0});
    EXPECT_NEAR(screen.X, c.Screenpoint.X, 1e-3);
    EXPECT_NEAR(screen.Y, c.Screenpoint.Y, 1e-3);
    const Vector3 world = fixture.camera->ScreenToWorld(c.Screenpoint);
    EXPECT_NEAR(world.X, c.World.X, 1e-4);
    EXPECT_NEAR(world.Y, c.World.Y, 1e-4);
    EXPECT_EQ(fixture.camera->ScreenSize(), c.Screen);
}

// 720 × 1280 at size 5 is 128 px per unit; 1080 × 1920 at size 8 is 120.
INSTANTIATE_TEST_SUITE_P(Cases, CameraTest,
                         testing::Values(Conversion{{720, 1280}, 5, {0, 0}, {0, 0}, {360, 640}},
                                         Conversion{{720, 1280}, 5, {0, 0}, {1, 2}, {488, 384}},
                                         Conversion{{720, 1280}, 2.5f, {0, 0}, {1, 2}, {616, 128}},
                                         Conversion{{1080, 1920}, 8, {1, 0}, {-2, -1}, {180, 1080}},
                                         Conversion{
                                             {1080, 1920}, 4, {0, -1}, {0, -5}, {540, 1920}}));

TEST(CameraMain, IsTheFirstEnabledCameraUntilItIsDisabled)
{
    NullRenderBackend backend;
    RenderFixture fixture(backend);
    Camera& second = fixture.scene.CreateObject("Second").AddComponent<Camera>();
    const Services& services = fixture.services;

    EXPECT_EQ(Camera::Main(services), fixture.camera);
    // The second camera is enabled all along but does not step in by itself; it becomes main only
    // when it is enabled anew after the place is free.
    fixture.camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(services), nullptr);
    second.SetEnabled(false);
    second.SetEnabled(true);
    EXPECT_EQ(Camera::Main(services), &second);
}

} // namespace
} // namespace Quillaby::Platform::Render
