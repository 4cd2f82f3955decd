/*
 * Checks the booster marks on a pooled tile and its reset when it is reused. The template builds
 * the tile with its child marks, the pool hands it out, AddBooster switches the marks, and
 * returning or taking the tile puts its state back.
 */
#include "board/Tile.h"

#include "pools/PoolTestEngine.h"

#include <array>
#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

using Platform::GameObject;

// Which of horizontal, vertical, diagonal-left, diagonal-right arrows and the
// star's own mark show.
using Marks = std::array<bool, 5>;

class TileTest : public ::testing::Test
{
protected:
    // All five marks hang under the booster object, which has its own active flag. The arrows are
    // told apart only by the argument order: horizontal, vertical, diagonal left, diagonal right.
    static Platform::Prefab TileTemplate()
    {
        return {"Tile", [](GameObject& root)
                {
                    auto& scene = root.GetScene();
                    GameObject& booster = scene.CreateObject("Booster", &root);
                    GameObject* arrows[4];
                    for (GameObject*& child : arrows)
                        child = &scene.CreateObject("Arrows", &booster);
                    auto& tile = root.AddComponent<Tile>();
                    tile.SetBoosterObjects(&booster, arrows[0], arrows[1], arrows[2], arrows[3]);
                    tile.SetStarMark(&scene.CreateObject("StarMark", &booster));
                }};
    }

    static Marks Shown(const Tile& tile)
    {
        return {tile.HorizontalArrows()->ActiveSelf(), tile.VerticalArrows()->ActiveSelf(),
                tile.DiagonalLeftArrows()->ActiveSelf(), tile.DiagonalRightArrows()->ActiveSelf(),
                tile.StarMark()->ActiveSelf()};
    }

    PoolTestEngine test;
    // Declared after the engine because members are initialised in order and the pool is made by
    // it.
    ObjectPool& pool = test.MakePool(TileTemplate());
};

TEST_F(TileTest, EachKindShowsItsMark)
{
    struct Case
    {
        BoosterType Type;
        Marks Expected;
    };
    // Cross shows two arrow marks at once. The value 9 matches none of the kinds above it, so the
    // booster object is active but no mark shows.
    const Case cases[] = {
        {BoosterType::Horizontal, {true, false, false, false, false}},
        {BoosterType::Vertical, {false, true, false, false, false}},
        {BoosterType::DiagonalLeft, {false, false, true, false, false}},
        {BoosterType::DiagonalRight, {false, false, false, true, false}},
        {BoosterType::Cross, {true, true, false, false, false}},
        {BoosterType::Star, {false, false, false, false, true}},
        {BoosterType(9), {false, false, false, false, false}},
    };
    Tile& tile = *pool.GetObject().GetComponent<Tile>();
    EXPECT_FALSE(tile.BoosterObject()->ActiveSelf());
    // Star first, so every later case must hide what the one before showed.
    tile.AddBooster(BoosterType::Star);
    for (const Case& c : cases)
    {
        tile.AddBooster(c.Type);
        EXPECT_TRUE(tile.BoosterObject()->ActiveSelf()) << int(c.Type);
        EXPECT_EQ(Shown(tile), c.Expected) << int(c.Type);
    }
}

TEST_F(TileTest, ATileTakenAgainShowsNoBoosterAndHasItsScaleBack)
{
    GameObject& object = pool.GetObject();
    Tile& tile = *object.GetComponent<Tile>();
    tile.AddBooster(BoosterType::Cross);
    object.GetTransform().LocalScale = {1.4f, 0.6f};
    pool.ReturnObject(object);
    EXPECT_EQ(object.GetTransform().LocalScale.X, 1.0f);

    // Changed again while the tile is in the pool, to show that taking it resets the scale too,
    // not just returning it.
    object.GetTransform().LocalScale = {0.5f, 0.5f};
    // The pool must hand back the same object; a different one would say nothing about the reset.
    ASSERT_EQ(&pool.GetObject(), &object);
    EXPECT_FALSE(tile.BoosterObject()->ActiveSelf());
    EXPECT_EQ(object.GetTransform().LocalScale.X, 1.0f);
    EXPECT_EQ(object.GetTransform().LocalScale.Y, 1.0f);
}

} // namespace
} // namespace Quillaby
