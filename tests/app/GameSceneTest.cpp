/*
 * Loads small levels into the game scene and checks both how it is built and how it plays. The
 * first tests copy templates out of the object pools and read their layers, sorting orders, sizes
 * and colours; later ones drag across tiles and watch sounds, pop animations and the points label
 * as the fixture steps time. The last ones count pool children and music plays, to show that pools
 * fit the level and that a reload does not double the music. Tests on the shared fixture start
 * from the level in SetUp, and some replace it with their own.
 */
#include "app/ArtPalette.h"
#include "app/Templates.h"
#include "app/TileDataProxy.h"
#include "board/Blocker.h"
#include "board/Collectible.h"
#include "board/Slot.h"
#include "board/Tile.h"
#include "core/components/TileData.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/Scene.h"
#include "pools/AutoKillPooled.h"
#include "pools/ObjectPool.h"
#include "sound/BackgroundMusic.h"
#include "sound/SoundClips.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundSystem.h"
#include "support/GameFixture.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::GameObject;
using Platform::Physics::PhysicsLayers;
using Platform::Render::SpriteRenderer;

class GameSceneTest : public testing::Test
{
protected:
    // Each string is a row and each word a cell, with a slash putting a slot under the tile. This
    // is three columns by two rows with a collectible, an ice and a jelly slot.
    void SetUp() override { game.StartLevel({"c0 c1 grass/ice", "cake c2 c3/jelly"}); }

    GameObject& Object(const std::string& path)
    {
        GameObject* found = game.Scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // A copy of the template of the pool at `path`.
    GameObject& CopyOf(const std::string& path)
    {
        const auto* pool = Object(path).GetComponent<ObjectPool>();
        // A new instance from the pool's prefab, not one the board has used, so the checks see the
        // template's own state.
        return game.Scene().Instantiate(pool->Prefab);
    }

    static int Order(const GameObject& object)
    {
        return object.GetComponent<SpriteRenderer>()->SortingOrder;
    }

    static int Layer(const GameObject& object)
    {
        // The layer belongs to the collider and not to the object, so the object needs a collider
        // on its root.
        return object.GetComponent<Platform::Physics::Collider>()->Layer;
    }

    GameFixture game;
};

TEST_F(GameSceneTest, ColourTilesCarryWhatChainsAndBoostersNeed)
{
    for (int colour = 0; colour < 6; ++colour)
    {
        SCOPED_TRACE(colour);
        // Pool names count from 1 and colours from 0: colour 0 is in ColorTile1Pool and colour 5
        // in ColorTile6Pool.
        GameObject& tile = CopyOf("TilePools/ColorTile" + std::to_string(colour + 1) + "Pool");
        EXPECT_EQ(Layer(tile), PhysicsLayers::Tile);
        EXPECT_NE(tile.GetComponent<Platform::EntityLink>(), nullptr);
        EXPECT_EQ(int(tile.GetComponent<TileDataProxy>()->Value.Type), colour);
        const auto* animator = tile.GetComponent<Platform::Anim::Animator>();
        ASSERT_NE(animator, nullptr);
        for (const char* state : {"Pressed", "Idle", "Falling"})
            EXPECT_TRUE(animator->HasState(state)) << state;
        const auto* visuals = tile.GetComponent<Tile>();
        ASSERT_NE(visuals, nullptr);
        EXPECT_EQ(visuals->ChainColor, ArtPalette::ColorTile(ColorTileType(colour)));
        ASSERT_NE(visuals->BoosterObject(), nullptr);
        // The booster's parent object is off in the hierarchy, and below each mark is off by
        // itself too. Switching on the parent alone therefore shows no mark until one is chosen.
        EXPECT_FALSE(visuals->BoosterObject()->ActiveInHierarchy());
        for (GameObject* mark :
             {visuals->HorizontalArrows(), visuals->VerticalArrows(), visuals->DiagonalLeftArrows(),
              visuals->DiagonalRightArrows(), visuals->StarMark()})
        {
            ASSERT_NE(mark, nullptr);
            EXPECT_FALSE(mark->ActiveSelf());
            // The mark wears the tile's own light tone, so it reads as part of the tile.
            EXPECT_EQ(mark->GetComponent<Platform::Render::SpriteRenderer>()->Tint,
                      ArtPalette::ColorTileLight(ColorTileType(colour)));
        }
    }
}

TEST_F(GameSceneTest, EachKindSitsOnItsOwnLayerAndBehaviour)
{
    GameObject& blocker = CopyOf("TilePools/blocker_stonePool");
    EXPECT_EQ(Layer(blocker), PhysicsLayers::Blocker);
    EXPECT_EQ(blocker.GetComponent<Blocker>()->Type, BlockerType::Stone);

    GameObject& collectible = CopyOf("TilePools/collectible_donutPool");
    EXPECT_EQ(Layer(collectible), PhysicsLayers::Collectible);
    EXPECT_NE(collectible.GetComponent<Collectible>(), nullptr);
    // A collectible must not carry a Tile, so code that looks for that component on it finds
    // nothing.
    EXPECT_EQ(collectible.GetComponent<Tile>(), nullptr);

    GameObject& slot = CopyOf("TilePools/slot_jellyPool");
    EXPECT_EQ(Layer(slot), PhysicsLayers::Slot);
    EXPECT_EQ(slot.GetComponent<Slot>()->Type, SlotType::Jelly);
    // Unlike the colour tiles, a slot has no link to an entity.
    EXPECT_EQ(slot.GetComponent<Platform::EntityLink>(), nullptr);
}

TEST_F(GameSceneTest, DrawsBackgroundSlotsTilesLineAndParticlesInThatOrder)
{
    const int background = Order(CopyOf("TilePools/bg_darkPool"));
    const int slot = Order(CopyOf("TilePools/slot_icePool"));
    const int tile = Order(CopyOf("TilePools/ColorTile1Pool"));
    auto line = game.App().GetResources().Load<Platform::Prefab>(Templates::SelectionLineName);
    ASSERT_TRUE(line);
    const int segment = Order(game.Scene().Instantiate(*line));
    GameObject& effect = CopyOf("ParticlePools/ColorTileParticles1Pool");
    // The particles keep their sorting order in the system's settings, so the Order helper does
    // not serve for them.
    const int particles =
        effect.GetComponent<Platform::Anim::ParticleSystem>()->Settings.SortingOrder;
    // Four strict comparisons between neighbours are enough to fix the order of the five kinds.
    EXPECT_LT(background, slot);
    EXPECT_LT(slot, tile);
    EXPECT_LT(tile, segment);
    EXPECT_LT(segment, particles);
    EXPECT_NE(effect.GetComponent<AutoKillPooled>(), nullptr);
}

TEST_F(GameSceneTest, BoardTemplatesAreOneCellInSize)
{
    // The cell size is taken from the running board, not written as a number, so the templates are
    // held to what the board really uses.
    const float cell = game.Board().GetSpriteWidth();
    for (const char* pool : {"TilePools/blocker_woodPool", "TilePools/collectible_cakePool",
                             "TilePools/slot_icePool", "TilePools/bg_lightPool"})
    {
        SCOPED_TRACE(pool);
        const auto* sprite = CopyOf(pool).GetComponent<SpriteRenderer>()->Sprite;
        EXPECT_NEAR(sprite->Size.X, cell, 1e-4f);
        EXPECT_NEAR(sprite->Size.Y, cell, 1e-4f);
    }
}

// Placed at one centre, scaled (2, 2 × d) and turned toward the other, the
// segment's line covers exactly the span between them: the line runs 0.5
// units up from the sprite's centre, its pivot, and only its round caps pass
// its ends. The core above it stays white: the chain's tint is the root's.
TEST_F(GameSceneTest, SelectionLineSpansTwoCentresAtTheInputsScale)
{
    auto line = game.App().GetResources().Load<Platform::Prefab>(Templates::SelectionLineName);
    ASSERT_TRUE(line);
    GameObject& segment = game.Scene().Instantiate(*line);
    const auto* sprite = segment.GetComponent<SpriteRenderer>()->Sprite;
    ASSERT_NE(sprite, nullptr);
    // The input scales the segment by 2 across, so the sprite's full width is half of the drawn
    // line: a sprite 0.1 wide gives a line of 0.2.
    const float halfWidth = sprite->Size.X;
    EXPECT_LT(2.0f * halfWidth, 0.5f * game.Board().GetSpriteWidth()) << "a line, not a band";
    // The sprite is one unit high although the line fills its upper half only, which keeps the
    // pivot at the line's lower end. Scaled by 2 × d, that half unit becomes d, the distance
    // between the centres.
    EXPECT_NEAR(sprite->Size.Y, 1.0f, halfWidth) << "caps no longer than half the line's width";
    std::vector<SpriteRenderer*> layers;
    segment.GetComponentsInChildren(layers);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_GT(layers[1]->SortingOrder, layers[0]->SortingOrder);
    EXPECT_EQ(layers[1]->Tint, Platform::Render::Color::White());

    const auto* backend =
        dynamic_cast<Platform::Render::NullRenderBackend*>(&game.App().GetRenderer().Backend());
    ASSERT_NE(backend, nullptr);
    // A game that never draws places no pixels; the first drawn frame would.
    game.App().GetRenderer().Atlas().Prepare();
    const auto& pixels = backend->TexturePixels(sprite->Texture);
    const auto& rect = sprite->Source;
    // Turns world units into texture rows: a source 128 pixels high for one unit gives 128, so
    // 0.25 above the centre lies 32 rows from the middle.
    const float pixelsPerUnit = float(rect.Height) / sprite->Size.Y;
    const auto alpha = [&](float aboveCentre)
    {
        // Texture rows count downwards, so a height above the centre is subtracted. Index 3 is the
        // pixel's alpha.
        const int row = rect.Y + rect.Height / 2 - int(std::lround(aboveCentre * pixelsPerUnit));
        return pixels.PixelAt(rect.X + rect.Width / 2, row)[3];
    };
    // Samples just above the pivot, halfway, and just short of the end at 0.5. The two samples
    // below the centre must be fully transparent, or the line would stick out behind the tile it
    // starts from.
    for (const float along : {0.02f, 0.25f, 0.48f})
        EXPECT_GT(alpha(along), 200) << along;
    EXPECT_EQ(alpha(-0.25f), 0);
    EXPECT_EQ(alpha(-0.48f), 0);
}

TEST_F(GameSceneTest, ADragAcrossThreeTilesClearsThemWithTheirSounds)
{
    // The top row holds the only three equal tiles side by side, so the drag has one chain to
    // clear.
    game.StartLevel({"c0 c0 c0 c1", "c1 c2 c3 c4", "c2 c3 c4 c5"});
    // Drops what was recorded while the level started, so that the list begins with the drag.
    game.ClearSounds();
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(game.Settle());
    const auto sounds = game.SoundNames();
    EXPECT_EQ(std::vector<std::string>(sounds.begin(), sounds.begin() + 3),
              (std::vector<std::string>{"Connect", "Connect+1", "Connect+2"}));
    // Connecting sounds once for each tile joined, but the match sounds once for the whole chain.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "TileMatch"), 1);
    // Cell indices run along the rows from the top, so 0 to 2 are the cells just cleared. They
    // hold tiles again once the board has settled.
    for (int x = 0; x < 3; ++x)
        EXPECT_NE(game.Board().TileGos[std::size_t(x)], nullptr) << "refilled";
}

TEST_F(GameSceneTest, AClearedTilePopsWhereItStoodSwellingAndFadingOut)
{
    game.StartLevel({"c0 c0 c0 c1", "c1 c2 c3 c4", "c2 c3 c4 c5"});
    // Noted before the drag, as the place where the first tile's pop is expected.
    const Platform::Vector3 first = game.Board().TilePositions[0];
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    // Two frames let the clearing begin while leaving the pops in the middle of their animation.
    game.StepFrames(2);

    std::vector<Platform::Anim::Animator*> animators;
    Object("ParticlePools/ColorTileParticles1Pool").GetComponentsInChildren(animators, false);
    std::vector<const GameObject*> popping;
    for (const auto* animator : animators)
        if (animator->CurrentState() == "Pop")
            popping.push_back(&animator->GetGameObject());
    ASSERT_EQ(popping.size(), 3u);
    const auto near = [&](const GameObject* pop)
    {
        const Platform::Vector3 at = pop->GetTransform().Position();
        // Depth is left out on purpose: the effect may lie at another Z than the tile and still
        // cover its cell.
        return std::hypot(at.X - first.X, at.Y - first.Y) < 1e-3f;
    };
    // Exactly one of the three pops belongs to the first cell; more would mean that they were
    // stacked on one spot.
    EXPECT_EQ(std::count_if(popping.begin(), popping.end(), near), 1);
    const auto* animator = popping.front()->GetComponent<Platform::Anim::Animator>();
    EXPECT_GT(animator->Pose().Scale.X, 1.0f);
    EXPECT_LT(animator->Pose().Opacity, 1.0f);
    game.StepSeconds(0.3f);
    // The same animator is read again after 0.3 seconds, by which time its pop has faded out
    // completely.
    EXPECT_FLOAT_EQ(animator->Pose().Opacity, 0.0f);
}

TEST_F(GameSceneTest, AMovesPointsRiseFromTheEndOfItsChainAndFade)
{
    // The chain lies in the middle row and ends at column 2, row 1, which is where the label has
    // to appear.
    game.StartLevel({"c1 c2 c3 c4", "c0 c0 c0 c1", "c2 c3 c4 c5"});
    auto& label = *Object("MoveScoreCanvas/MoveScore").GetComponent<Platform::Gui::Label>();
    EXPECT_EQ(label.Opacity, 0.0f);
    game.DragAcross({{0, 1}, {1, 1}, {2, 1}});
    game.StepFrames(3);

    EXPECT_EQ(label.Text(), "+30");
    EXPECT_EQ(label.Opacity, 1.0f);
    const auto* canvas = Object("MoveScoreCanvas").GetComponent<Platform::Gui::Canvas>();
    const auto* rect = label.GetComponent<Platform::Gui::RectTransform>();
    const Platform::Vector2 end = game.CellScreenPosition({2, 1});
    // The anchored position is in canvas units, so it is multiplied by the canvas scale to compare
    // it with window pixels. Only X is checked against the cell, because Y is already moving.
    EXPECT_NEAR(rect->Layout.AnchoredPosition.X * canvas->ScaleFactor(), end.X, 1.0f);
    const float low = rect->Layout.AnchoredPosition.Y;
    game.StepSeconds(0.3f);
    EXPECT_GT(rect->Layout.AnchoredPosition.Y, low) << "rises";
    ASSERT_TRUE(game.Settle());
    game.StepSeconds(1.5f);
    EXPECT_EQ(label.Opacity, 0.0f);
}

TEST_F(GameSceneTest, SettleReportsABoardThatNeverComesToRest)
{
    // Locked input keeps the board from counting as settled, so Settle has to give up after its
    // half second and return false. Once unlocked, the same limit is enough.
    game.World().GetSystem<PlayerInputSystem>().LockInput();
    EXPECT_FALSE(game.Settle(0.5f));
    game.World().GetSystem<PlayerInputSystem>().UnlockInput();
    EXPECT_TRUE(game.Settle(0.5f));
}

// The pools are filled up front for the level's board, so building one makes
// no copy during play, even when every cell is one colour on ice; a small
// level does not fill them for the largest board.
TEST(GameScenePools, TheBoardComesFromPoolsFilledForItsLevel)
{
    GameFixture game;
    std::string row = "c0/ice";
    for (int x = 1; x < 16; ++x)
        row += " c0/ice";
    // Sixteen rows of sixteen equal cells make 256 tiles on 256 ice slots, the worst case for a
    // single pool.
    game.StartLevel(std::vector<std::string>(16, row));
    const auto pool = [&](const char* name)
    {
        const GameObject* object = game.Scene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object;
    };
    // The background alternates dark and light, so each shade gets half of the 256 cells.
    for (const auto& [name, made] : {std::pair{"TilePools/ColorTile1Pool", 256},
                                     {"TilePools/slot_icePool", 256},
                                     {"TilePools/bg_darkPool", 128},
                                     {"TilePools/bg_lightPool", 128}})
    {
        SCOPED_TRACE(name);
        ASSERT_NE(pool(name), nullptr);
        EXPECT_EQ(pool(name)->ChildCount(), made);
        // The two counts belong together: as many children as cells means that no spare was made,
        // and none idle means that the board uses them all.
        EXPECT_EQ(pool(name)->GetComponent<ObjectPool>()->IdleCount(), 0);
    }

    GameFixture small;
    // Three columns by two rows give six cells, three of them dark. The one wood blocker needs one
    // copy and one splinter effect, and ice, absent here, needs none.
    small.StartLevel({"c0 c1 c0", "c1 c0 wood"});
    const auto children = [&](const char* name) { return small.Scene().Find(name)->ChildCount(); };
    EXPECT_EQ(children("TilePools/bg_darkPool"), 3);
    EXPECT_EQ(children("TilePools/blocker_woodPool"), 1);
    EXPECT_EQ(children("TilePools/slot_icePool"), 0);
    EXPECT_EQ(children("ParticlePools/particle_splinter_woodParticlesPool"), 1);
    EXPECT_EQ(children("ParticlePools/IceParticlesPool"), 0);
    // Every colour of the grid refills, placed or not: one effect per cell.
    EXPECT_EQ(children("ParticlePools/ColorTileParticles3Pool"), 6);
}

TEST(GameSceneSound, PointsTheSoundFacadeAtItsSceneAndKeepsOneMusicAcrossLoads)
{
    GameFixture game;
    game.StartLevel({"c0 c1 c2", "c3 c4 c5"});
    // The second start is the point of the test: it loads the scene again over a running one.
    game.StartLevel({"c0 c1 c2", "c3 c4 c5"});

    // The facade must have moved on to the sound system of the scene now active.
    EXPECT_EQ(SoundPlayer::Current(), game.Scene().FindObjectOfType<SoundSystem>());
    std::vector<BackgroundMusic*> music;
    game.Scene().FindObjectsOfType(music);
    EXPECT_EQ(music.size(), 1u);
    // Counts looped plays of the music clip over both loads; a total of one shows that the second
    // load did not start it again.
    int musicPlays = 0;
    for (const auto& record : game.Sounds())
        musicPlays += record.Clip == MusicClipName && record.Loop ? 1 : 0;
    EXPECT_EQ(musicPlays, 1);
}

} // namespace
} // namespace Quillaby
