/*
 * Places colliders in a scene and checks which ones a point pick reports and in what order. A pick
 * filters by layer mask, tests the point against each shape in its current world transform and
 * sorts by sorting order, with the later registered first on a tie. When more colliders are hit
 * than the buffer holds, the topmost are kept. The last tests cover the table of layer names that
 * masks are built from.
 */
#include "platform/physics/PhysicsTestScene.h"
#include "support/AllocationCounterOperators.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Physics
{
namespace
{

using Names = std::vector<std::string>;
constexpr int TileLayer = PhysicsLayers::Tile;
constexpr int SlotLayer = PhysicsLayers::Slot;

using PhysicsWorldTest = PhysicsTestScene;

TEST_F(PhysicsWorldTest, MaskSelectsTheLayersHit)
{
    // All three boxes share one place and one sorting order, so the mask alone decides which are
    // hit.
    AddBox("tile", {0, 0}, TileLayer);
    AddBox("slot", {0, 0}, SlotLayer);
    AddBox("blocker", {0, 0}, PhysicsLayers::Blocker);

    EXPECT_EQ(HitNames({0.2f, -0.3f}, world.Layers().Mask({"Tile"})), Names{"tile"});
    EXPECT_EQ(HitNames({0, 0}, world.Layers().Mask({"Slot", "Blocker"})),
              (Names{"blocker", "slot"}));
    EXPECT_TRUE(HitNames({0, 0}, LayerMask{}).empty());
    // A box of size 1 reaches 0.5 from its centre, so 0.6 misses even with every layer allowed.
    EXPECT_TRUE(HitNames({0.6f, 0}, LayerMask::All()).empty());
}

TEST_F(PhysicsWorldTest, TopmostFirstByOrderThenLaterRegistered)
{
    AddBox("low-first", {0, 0}, TileLayer, 0);
    AddBox("high", {0.3f, 0}, TileLayer, 5);
    AddBox("low-second", {0, 0.3f}, TileLayer, 0);
    // It has the highest order but lies away from the point, so it must not appear.
    AddBox("elsewhere", {3, 3}, TileLayer, 9);

    EXPECT_EQ(HitNames({0.1f, 0.1f}, LayerMask::Of(TileLayer)),
              (Names{"high", "low-second", "low-first"}));
}

TEST_F(PhysicsWorldTest, KeepsTheTopmostHitsThatFitTheBuffer)
{
    // The orders are shuffled, and ten boxes compete for eight places. Keeping the first eight
    // found and then sorting them would lose 5 and 4, which come last here.
    for (int order : {3, 9, 0, 7, 1, 8, 2, 6, 5, 4})
        AddBox(std::to_string(order), {0, 0}, TileLayer, order);

    EXPECT_EQ(HitNames({0, 0}, LayerMask::Of(TileLayer)),
              (Names{"9", "8", "7", "6", "5", "4", "3", "2"}));

    std::array<RaycastHit, 3> small;
    // The result is the number of hits written, 3, not the ten that lie under the point.
    ASSERT_EQ(world.RaycastAll({0, 0}, LayerMask::Of(TileLayer), small), 3);
    EXPECT_EQ(small[2].Object->Name(), "7");
}

TEST_F(PhysicsWorldTest, InactiveDisabledAndDestroyedObjectsAreNotHit)
{
    BoxCollider& hidden = AddBox("hidden", {0, 0}, TileLayer);
    BoxCollider& disabled = AddBox("disabled", {0, 0}, TileLayer);
    BoxCollider& destroyed = AddBox("destroyed", {0, 0}, TileLayer);
    AddBox("kept", {0, 0}, TileLayer, -1);

    hidden.GetGameObject().SetActive(false);
    disabled.SetEnabled(false);
    // Destroy takes the object out of picking at once, though its removal waits for
    // DestroyPending.
    scene.Destroy(destroyed.GetGameObject());
    EXPECT_EQ(HitNames({0, 0}, LayerMask::All()), Names{"kept"});

    scene.DestroyPending();
    hidden.GetGameObject().SetActive(true);
    EXPECT_EQ(HitNames({0, 0}, LayerMask::All()), (Names{"hidden", "kept"}));
    // The two are hidden, now active again, and kept. The disabled box still exists but is not
    // counted.
    EXPECT_EQ(world.ColliderCount(), 2);
}

TEST_F(PhysicsWorldTest, CollidersFollowTheirObjectsTransform)
{
    GameObject& parent = scene.CreateObject("parent");
    parent.GetTransform().LocalPosition = {10, 0, 0};
    parent.GetTransform().LocalScale = {2, 2};
    BoxCollider& box = AddBox("box", {0, 0}, TileLayer);
    // The local position stays (0, 0) under the new parent, so the box now sits at world x 10
    // before its offset.
    box.GetGameObject().SetParent(&parent);
    box.Offset = {1, 0};
    auto& circle = scene.CreateObject("circle").AddComponent<CircleCollider>();
    circle.Layer = TileLayer;
    circle.Radius = 1;
    circle.GetTransform().LocalPosition = {-5, 0, 0};
    circle.GetTransform().LocalScale = {3, 1};

    const LayerMask tiles = LayerMask::Of(TileLayer);
    // Box centre at 10 + 2 × 1 = 12, half size 2 × 0.5 = 1.
    EXPECT_EQ(HitNames({12.9f, 0.9f}, tiles), Names{"box"});
    EXPECT_TRUE(HitNames({11.5f, 1.1f}, tiles).empty());
    EXPECT_TRUE(HitNames({10.9f, 0}, tiles).empty());
    // Nothing is called to refresh the collider: the next pick must already see the centre at 0 +
    // 2 × 1 = 2.
    parent.GetTransform().LocalPosition = {0, 0, 0};
    EXPECT_EQ(HitNames({2.5f, 0}, tiles), Names{"box"});

    // A scale of (3, 1) makes the circle an ellipse reaching 3 along x and 1 along y: 2.9 to the
    // left is inside, 1.1 upwards is not.
    EXPECT_EQ(HitNames({-7.9f, 0}, tiles), Names{"circle"});
    EXPECT_TRUE(HitNames({-5, 1.1f}, tiles).empty());

    // Turned by 45 degrees, the square of half size 1 has its corners on the axes at about 1.41,
    // so 1.35 is inside. The point (0.95, 0.95), inside when unturned, is now about 1.34 from the
    // centre towards a side only 1 away.
    box.GetTransform().LocalRotation = 45.0f;
    box.Offset = {0, 0};
    EXPECT_EQ(HitNames({0, 1.35f}, tiles), Names{"box"});
    EXPECT_TRUE(HitNames({0.95f, 0.95f}, tiles).empty());

    circle.GetTransform().LocalScale = {0, 1};
    EXPECT_TRUE(HitNames({-5, 0}, tiles).empty()) << "a shrunk-away object is not picked";
    EXPECT_TRUE(HitNames({100, 100}, tiles).empty());
}

TEST_F(PhysicsWorldTest, RaycastAllocatesNothing)
{
    // The centres run from x 0 to 0.3, so all 40 boxes cover the picked point and each pick
    // overflows the buffer.
    for (int index = 0; index < 40; ++index)
        AddBox("tile" + std::to_string(index), {float(index % 4) * 0.1f, 0}, TileLayer, index % 3);
    PhysicsWorld::HitBuffer hits;
    const LayerMask tiles = world.Layers().Mask({"Tile"});

    Quillaby::Testing::AllocationCounter allocations;
    int total = 0;
    for (int pick = 0; pick < 100; ++pick)
        total += world.RaycastAll({0.15f, 0.1f}, tiles, hits);
    // The count is read before the checks, so that anything the test macros allocate is left out.
    const long allocated = allocations.Count();

    EXPECT_EQ(total, 100 * PhysicsWorld::HitBufferSize);
    EXPECT_EQ(allocated, 0);
}

TEST(PhysicsLayersTest, NamesAndBits)
{
    PhysicsLayers layers;
    EXPECT_EQ(layers.IndexOf("Tile"), PhysicsLayers::Tile);
    EXPECT_EQ(layers.IndexOf("Slot"), PhysicsLayers::Slot);
    EXPECT_EQ(layers.IndexOf("Blocker"), PhysicsLayers::Blocker);
    EXPECT_EQ(layers.IndexOf("Nope"), -1);

    int booster = layers.Add("Booster");
    EXPECT_GT(booster, PhysicsLayers::Ui);
    EXPECT_EQ(layers.Add("Booster"), booster);
    EXPECT_EQ(layers.NameOf(booster), "Booster");

    LayerMask mask = layers.Mask({"Tile", "Booster"});
    EXPECT_TRUE(mask.Contains(PhysicsLayers::Tile));
    EXPECT_TRUE(mask.Contains(booster));
    EXPECT_FALSE(mask.Contains(PhysicsLayers::Slot));
}

TEST(PhysicsLayersTest, AddFailsWhenEveryLayerIsTaken)
{
    PhysicsLayers layers;
    // Some layers are taken from the start, so the last calls here already fail; their results are
    // ignored because the aim is a full table.
    for (int index = 0; index < PhysicsLayers::Count; ++index)
        layers.Add("L" + std::to_string(index));
    EXPECT_EQ(layers.Add("OneTooMany"), -1);
}

} // namespace
} // namespace Quillaby::Platform::Physics
