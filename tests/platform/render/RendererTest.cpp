/*
 * Draws small scenes through a null backend and checks what it recorded. A test places sprites or
 * sources through the fixture, calls Draw, then reads the last frame or the count of clears and
 * presents. Draw's result tells whether a frame was presented, so a test that expects a new frame
 * has to change something first. Expected positions rest on one conversion: pixels per unit are
 * the screen height over twice the orthographic size, with y turned downwards. The raster scale
 * test builds its own backend and camera, because it changes the output in the middle.
 */
#include "platform/render/DrawList.h"
#include "platform/render/IDrawSource.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Quillaby::Platform::Render
{
namespace
{

class RendererTest : public testing::Test
{
protected:
    // 720 × 1280 at size 5: 128 px per unit.
    NullRenderBackend backend{{720, 1280}};
    // The order of these members matters: the fixture's renderer draws through the backend, and
    // the sprite comes from that renderer's atlas, so each needs the one before it to be built.
    RenderFixture fixture{backend};
    // 10 pixels at 10 pixels a unit make a sprite of 1 × 1 unit, so a scale reads directly as a
    // size in units.
    const Sprite* square =
        fixture.renderer.Atlas().AddImage("square", Image::Filled(10, 10, {}), 10);
};

TEST_F(RendererTest, PlacesASpriteWithItsWorldPositionRotationAndNonUniformScale)
{
    GameObject& parent = fixture.scene.CreateObject("Parent");
    parent.GetTransform().LocalPosition = {1, 0, 0};
    SpriteRenderer& line = fixture.AddSprite(square, {0, 1, 0}, 0);
    line.GetGameObject().SetParent(&parent);
    line.GetTransform().LocalRotation = 30;
    line.GetTransform().LocalScale = {3, 0.25f};
    line.Tint = {1, 0.5f, 0, 1};
    line.Opacity = 0.5f;

    ASSERT_TRUE(fixture.renderer.Draw());
    ASSERT_EQ(backend.LastFrame().size(), 1u);
    const DrawCommand& drawn = backend.LastFrame()[0].Command;
    // The parent's (1, 0) and the local (0, 1) add up to (1, 1) in the world. From the screen
    // centre (360, 640) that is 128 px right and 128 px up, and up is a smaller y: (488, 512).
    EXPECT_EQ(drawn.Centre, (Vector2{360 + 128, 640 - 128}));
    // The size stays unrotated: 3 × 128 = 384 px wide and 0.25 × 128 = 32 px high, with the turn
    // carried in Rotation alone.
    EXPECT_EQ(drawn.Size, (Vector2{3 * 128, 32}));
    EXPECT_EQ(drawn.Rotation, -30) << "counter-clockwise in the world is clockwise on screen";
    // Opacity multiplies the tint's alpha, 1 × 0.5, and leaves the colour channels as they were.
    EXPECT_EQ(drawn.Tint, (Color{1, 0.5f, 0, 0.5f}));
    EXPECT_EQ(drawn.Texture, square->Texture);
    EXPECT_EQ(drawn.Source, square->Source);
}

// Records which sources the renderer asks, in its order.
class LoggingSource final : public IDrawSource
{
public:
    // The log is shared by all sources of a test and held by reference, so it has to outlive them.
    LoggingSource(std::vector<int>& log, int id) : log(log), id(id) {}
    void Submit(DrawList&, const CameraView&) override { log.push_back(id); }

private:
    std::vector<int>& log;
    int id;
};

// Pooled sprites come and go by the hundred: the sources left are still
// asked in the order they came, each once, through every compaction.
TEST_F(RendererTest, SourcesThatLeaveAndComeBackKeepTheOrderOfAdding)
{
    std::vector<int> log;
    std::vector<std::unique_ptr<LoggingSource>> sources;
    for (int id = 0; id < 10; ++id)
    {
        sources.push_back(std::make_unique<LoggingSource>(log, id));
        fixture.renderer.AddSource(*sources.back());
    }
    // Taking out six of ten leaves 0, 2, 7 and 9, with gaps at the front, in the middle and near
    // the end.
    for (int id : {1, 3, 4, 5, 6, 8})
        fixture.renderer.RemoveSource(*sources[std::size_t(id)]);
    // Source 3 is already gone; removing it again must change nothing.
    fixture.renderer.RemoveSource(*sources[3]);
    // A source that returns counts as new: 4 is asked last, after 9, not in its old place between
    // 2 and 7.
    fixture.renderer.AddSource(*sources[4]);
    fixture.renderer.Draw();
    EXPECT_EQ(log, (std::vector<int>{0, 2, 7, 9, 4}));
    // This includes sources that were removed before. Afterwards the renderer must hold none of
    // them, as they are destroyed before the fixture is.
    for (auto& source : sources)
        fixture.renderer.RemoveSource(*source);
    log.clear();
    fixture.renderer.Draw();
    EXPECT_TRUE(log.empty());
}

TEST_F(RendererTest, PresentsOnlyFramesThatChanged)
{
    SpriteRenderer& sprite = fixture.AddSprite(square, {0, 0, 0}, 0);
    EXPECT_TRUE(fixture.renderer.Draw());
    EXPECT_FALSE(fixture.renderer.Draw()) << "nothing changed";
    EXPECT_EQ(backend.PresentCount(), 1);

    sprite.GetTransform().LocalPosition.X = 0.5f;
    EXPECT_TRUE(fixture.renderer.Draw());
    sprite.Opacity = 0.25f;
    EXPECT_TRUE(fixture.renderer.Draw());
    // Nothing in the scene differs here, yet a marked renderer must present once more.
    fixture.renderer.MarkDirty();
    EXPECT_TRUE(fixture.renderer.Draw());
    // The frame without the sprite has to be presented too, or its last picture would stay on the
    // screen. The empty frame after it is then unchanged and is skipped.
    sprite.SetEnabled(false);
    EXPECT_TRUE(fixture.renderer.Draw());
    EXPECT_TRUE(backend.LastFrame().empty());
    EXPECT_FALSE(fixture.renderer.Draw());
    // The five are the first frame, the move, the fade, the dirty mark and the disabling.
    EXPECT_EQ(backend.PresentCount(), 5);
}

TEST_F(RendererTest, SkipsSpritesWhollyOffTheScreenAndThoseFullyTransparent)
{
    // The screen shows x from -2.81 to 2.81 units.
    fixture.AddSprite(square, {4.0f, 0, 0}, 0);
    // This one spans 2.7 to 3.7 units, so its left edge is inside the screen although its centre
    // is not. The one at 4.0 starts at 3.5 and is wholly outside.
    fixture.AddSprite(square, {3.2f, 0, 0}, 1);
    fixture.AddSprite(square, {0, 0, 0}, 2).Opacity = 0;

    fixture.renderer.Draw();
    ASSERT_EQ(backend.LastFrame().size(), 1u) << "only the one reaching into the screen";
    EXPECT_EQ(backend.LastFrame()[0].Command.Centre.X, 360 + 3.2f * 128);
}

struct CoverCase
{
    const char* Name;
    bool Opaque;
    float Opacity;
    float Rotation;
    Vector2 Scale;
    Vector2 Position;
    // Whether the backend is still expected to clear before drawing.
    bool Clears;
};

class OpaqueCoverTest : public RendererTest, public testing::WithParamInterface<CoverCase>
{
};

// The screen shows 5.625 × 10 units; the square is 1 unit.
TEST_P(OpaqueCoverTest, AnOpaqueQuadOverTheWholeScreenDrawnFirstReplacesTheClear)
{
    const CoverCase& cover = GetParam();
    SpriteRenderer& backdrop =
        fixture.AddSprite(square, {cover.Position.X, cover.Position.Y, 0}, 0);
    backdrop.Opaque = cover.Opaque;
    backdrop.Opacity = cover.Opacity;
    backdrop.GetTransform().LocalRotation = cover.Rotation;
    backdrop.GetTransform().LocalScale = cover.Scale;
    // A second, blended sprite on top shows that only the quad drawn first decides about the
    // clear.
    fixture.AddSprite(square, {0, 0, 0}, 1);

    ASSERT_TRUE(fixture.renderer.Draw());
    EXPECT_EQ(backend.ClearCount(), cover.Clears ? 1 : 0);
    ASSERT_EQ(backend.LastFrame().size(), 2u);
    // The command's flag tells about blending, not about cover: a turned or narrow backdrop is
    // still opaque here although the screen is cleared.
    EXPECT_EQ(backend.LastFrame()[0].Command.Opaque, cover.Opaque && cover.Opacity == 1.0f);
    EXPECT_FALSE(backend.LastFrame()[1].Command.Opaque);
}

// 5.7 × 10.1 just covers 5.625 × 10. Shifted by 0.1, its left edge is at -2.75 and leaves a strip
// open from -2.8125. The turned quad is large enough to cover the screen, but any rotation in
// these cases counts as not covering.
INSTANTIATE_TEST_SUITE_P(
    Covers, OpaqueCoverTest,
    testing::Values(CoverCase{"OpaqueOverAll", true, 1.0f, 0.0f, {5.7f, 10.1f}, {}, false},
                    CoverCase{"Blended", false, 1.0f, 0.0f, {5.7f, 10.1f}, {}, true},
                    CoverCase{"Faded", true, 0.99f, 0.0f, {5.7f, 10.1f}, {}, true},
                    CoverCase{"Turned", true, 1.0f, 1.0f, {8.0f, 12.0f}, {}, true},
                    CoverCase{"Narrower", true, 1.0f, 0.0f, {5.5f, 10.1f}, {}, true},
                    CoverCase{"Shifted", true, 1.0f, 0.0f, {5.7f, 10.1f}, {0.1f, 0.0f}, true}),
    [](const testing::TestParamInfo<CoverCase>& info) { return info.param.Name; });

struct RasterCase
{
    const char* Name;
    PixelSize Screen;
    float Density;
    float OrthographicSize;
    int ExpectedWidth;
};

using RasterScaleTest = testing::TestWithParam<RasterCase>;

TEST_P(RasterScaleTest, ReRasterisesSvgForTheDensityAndTheCameraZoom)
{
    const RasterCase& c = GetParam();
    NullRenderBackend backend({720, 1280});
    // Size 6.4 on 1280 px gives 1280 / 12.8 = 100 px a unit, the scale at which the picture needs
    // no enlarging.
    RenderFixture fixture(backend, 6.4f);
    const Sprite* svg = fixture.renderer.Atlas().LoadSvg(
        "tall", std::string(QUILLABY_SOURCE_DIR) + "/tests/platform/render/data/tall.svg");
    ASSERT_NE(svg, nullptr);
    fixture.AddSprite(svg, {0, 0, 0}, 0);
    fixture.renderer.Draw();
    EXPECT_EQ(svg->Source.Width, 50) << "100 px a unit: rasterised at the file's size";

    backend.SetOutput(c.Screen, c.Density);
    fixture.camera->OrthographicSize = c.OrthographicSize;
    EXPECT_TRUE(fixture.renderer.Draw());
    // The sprite is the same object as before: a new raster updates its Source in place, so
    // pointers held by renderers stay good.
    EXPECT_EQ(svg->Source.Width, c.ExpectedWidth);
    // The drawn size follows the camera alone; the resolution of the raster must not change it.
    const float pixelsPerUnit = float(c.Screen.Height) / (2 * c.OrthographicSize);
    EXPECT_EQ(backend.LastFrame()[0].Command.Size, (Vector2{0.5f * pixelsPerUnit, pixelsPerUnit}));
}

// The raster scale is the larger of the density and the zoom, where 100 px a unit is zoom 1. Size
// 5 gives 128 px a unit, so 1.28 goes up to 1.5 and the width is 75. Size 10 gives 0.64, and the
// density of 1 holds it at 50. The first case has zoom 1 but density 2, hence 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, RasterScaleTest,
    testing::Values(RasterCase{"HiDpi", {1440, 2560}, 2, 12.8f, 100},
                    RasterCase{"ZoomedIn", {720, 1280}, 1, 3.2f, 100},
                    RasterCase{"ZoomRoundedUpToAQuarter", {720, 1280}, 1, 5.0f, 75},
                    RasterCase{"ZoomedOutKeepsTheDensity", {720, 1280}, 1, 10.0f, 50}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Quillaby::Platform::Render
