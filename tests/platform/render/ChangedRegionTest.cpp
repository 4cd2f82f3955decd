/*
 * Checks that a renderer whose backend keeps the last frame redraws just the area that changed.
 * The first tests use a null backend and compare the region and quads it was handed; the last
 * draws real pixels and compares a partial redraw with a full one. Each test draws a first frame
 * whole, since a region is worked out against the frame before it.
 */
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SdlRenderBackend.h"

#include <functional>
#include <gtest/gtest.h>

namespace Quillaby::Platform::Render
{
namespace
{

// 720 × 1280 at size 5: 128 px per unit, the origin at (360, 640).
class ChangedRegionTest : public testing::Test
{
protected:
    ChangedRegionTest() { backend.SetKeepsFrame(true); }

    NullRenderBackend backend{{720, 1280}};
    RenderFixture fixture{backend};
    // 10 pixels at 10 per unit make a square of one unit, 128 pixels on screen. The screen sprite
    // is 72 / 7.2 = 10 units wide and about 17.8 high, more than the view shows, so it lies under
    // any change.
    const Sprite* square =
        fixture.renderer.Atlas().AddImage("square", Image::Filled(10, 10, {}), 10);
    const Sprite* screen =
        fixture.renderer.Atlas().AddImage("screen", Image::Filled(72, 128, {}), 7.2f);
};

TEST_F(ChangedRegionTest, AFrameOverAKeptOneRedrawsOnlyTheQuadsOverWhatChanged)
{
    fixture.AddSprite(screen, {0, 0, 0}, 0);
    SpriteRenderer& left = fixture.AddSprite(square, {-1, 0, 0}, 1);
    SpriteRenderer& right = fixture.AddSprite(square, {1, 3, 0}, 2);
    ASSERT_TRUE(fixture.renderer.Draw());
    EXPECT_FALSE(backend.LastRegion()) << "the first frame is drawn whole";
    EXPECT_EQ(backend.LastFrame().size(), 3u);

    right.Opacity = 0.5f;
    ASSERT_TRUE(fixture.renderer.Draw());
    // The square is 128 px on a side, centred on (488, 256), and a pixel of margin.
    const PixelRect rightSquare{423, 191, 130, 130};
    ASSERT_EQ(backend.LastRegion(), rightSquare);
    ASSERT_EQ(backend.LastFrame().size(), 2u) << "the background and the faded square";
    for (const auto& draw : backend.LastFrame())
        EXPECT_EQ(draw.Clip, rightSquare);

    // The square's centre moves from x 232 to 104, so old and new places together span 40 to 296.
    // With a pixel of margin that is 39 and a width of 258.
    left.GetTransform().LocalPosition.X = -2;
    ASSERT_TRUE(fixture.renderer.Draw());
    EXPECT_EQ(backend.LastRegion(), (PixelRect{39, 575, 258, 130})) << "where it was and is";

    fixture.renderer.MarkDirty();
    ASSERT_TRUE(fixture.renderer.Draw());
    EXPECT_FALSE(backend.LastRegion()) << "a dirty frame is drawn whole";
    EXPECT_EQ(backend.LastFrame().size(), 3u);
}

TEST_F(ChangedRegionTest, AQuadThatComesOrGoesRedrawsItsPlaceAndAClipLimitsTheRegion)
{
    fixture.AddSprite(square, {0, 0, 0}, 0);
    // Its centre lands at (360 - 256, 640 + 512) = (104, 1152), clear of the other square, so its
    // region starts at 104 - 64 - 1 = 39 and 1152 - 64 - 1 = 1087.
    SpriteRenderer& coming = fixture.AddSprite(square, {-2, -4, 0}, 1);
    coming.SetEnabled(false);
    ASSERT_TRUE(fixture.renderer.Draw());

    coming.SetEnabled(true);
    ASSERT_TRUE(fixture.renderer.Draw());
    EXPECT_EQ(backend.LastRegion(), (PixelRect{39, 1087, 130, 130}));
    coming.SetEnabled(false);
    ASSERT_TRUE(fixture.renderer.Draw());
    EXPECT_EQ(backend.LastRegion(), (PixelRect{39, 1087, 130, 130}));
    EXPECT_TRUE(backend.LastFrame().empty()) << "nothing else is under it";

    // The clip covers this sprite's order and lies wholly inside its square, so the region shrinks
    // to the clip, with no margin added. The draw that follows takes in the new clip while the
    // sprite is hidden, leaving its return as the only change in the next frame.
    fixture.renderer.SetOrderClip(Renderer::OrderClip{1, 2, {100, 1100, 20, 20}});
    fixture.renderer.Draw();
    coming.SetEnabled(true);
    ASSERT_TRUE(fixture.renderer.Draw());
    EXPECT_EQ(backend.LastRegion(), (PixelRect{100, 1100, 20, 20}));
}

TEST_F(ChangedRegionTest, ABackendThatKeepsNoFrameHasEveryFrameDrawnWhole)
{
    backend.SetKeepsFrame(false);
    fixture.AddSprite(square, {0, 0, 0}, 0);
    SpriteRenderer& moving = fixture.AddSprite(square, {1, 0, 0}, 1);
    fixture.renderer.Draw();
    moving.Opacity = 0.5f;
    ASSERT_TRUE(fixture.renderer.Draw());
    EXPECT_FALSE(backend.LastRegion());
    EXPECT_EQ(backend.LastFrame().size(), 2u);
}

// A frame redrawn over the kept one shows the same pixels as the frame drawn whole.
TEST(ChangedRegionPixels, RedrawingTheChangedRegionGivesTheWholeFramesPixels)
{
    auto backend = SdlRenderBackend::Offscreen({160, 240});
    ASSERT_NE(backend, nullptr);
    RenderFixture fixture(*backend);
    SpriteAtlas& atlas = fixture.renderer.Atlas();
    const Sprite* red = atlas.AddImage("red", Image::Filled(8, 8, {1, 0, 0, 1}), 8.0f);
    // Half transparent, so blending it twice or failing to clear what was beneath would change the
    // pixels.
    const Sprite* glass = atlas.AddImage("glass", Image::Filled(8, 8, {0, 0.5f, 1, 0.5f}), 4.0f);
    fixture.renderer.SetClearColor({0.2f, 0.3f, 0.1f, 1});
    fixture.AddSprite(red, {-1, 1, 0}, 0);
    SpriteRenderer& pane = fixture.AddSprite(glass, {0, 0, 0}, 1);
    SpriteRenderer& tile = fixture.AddSprite(red, {1, -2, 0}, 2);
    ASSERT_TRUE(fixture.renderer.Draw());

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"fade", [&] { tile.Opacity = 0.4f; }},
        {"move over another",
         [&] {
             pane.GetTransform().LocalPosition = {-0.7f, 0.6f, 0};
         }},
        {"turn", [&] { tile.GetTransform().LocalRotation = 30; }},
        {"hide", [&] { pane.SetEnabled(false); }},
    };
    // Changes build on one another. Each is first drawn over the kept frame, then MarkDirty forces
    // the same scene to be drawn whole for comparison, and that full frame is the one the next
    // change starts from.
    for (const auto& [name, change] : changes)
    {
        SCOPED_TRACE(name);
        change();
        ASSERT_TRUE(fixture.renderer.Draw());
        const Image redrawn = backend->ReadPixels();
        fixture.renderer.MarkDirty();
        ASSERT_TRUE(fixture.renderer.Draw());
        EXPECT_TRUE(redrawn.Rgba == backend->ReadPixels().Rgba);
    }
}

} // namespace
} // namespace Quillaby::Platform::Render
