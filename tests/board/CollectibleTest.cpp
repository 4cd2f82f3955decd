/*
 * Checks what happens when a collectible finishes falling: whether its cell counts as the bottom
 * of the column, and what landing there does to the board, the events and the input lock. The
 * fixture lays out a board from text rows, creates the two systems involved and then calls the
 * collectible's landing handler directly. Removals are checked in the level creation system's
 * arrays, which Build fills from the scene's own.
 */
#include "board/BoardTestScene.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/CollectibleCollectedEvent.h"
#include "core/events/SlotDestroyedEvent.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

using Strings = std::vector<std::string>;

TEST(CollectibleTest, IsAtTheBottomInTheLastRowOrAboveOnlyHoles)
{
    struct Case
    {
        std::vector<std::string> Column;
        bool Expected;
    };
    const std::vector<Case> cases = {
        {{"c0", "cake"}, true},          {{"cake", "hole"}, true}, {{"cake", "hole", "hole"}, true},
        {{"cake", "hole", "c0"}, false}, {{"cake", "."}, false},   {{"cake", "c0"}, false},
        {{"cake", "stone"}, false},
    };
    for (const Case& c : cases)
    {
        BoardTestScene board(c.Column);
        // Each column holds one cake, in row 0 or row 1, so a first text other than the cake puts
        // it in row 1.
        const int y = c.Column[0] == "cake" ? 0 : 1;
        EXPECT_EQ(Collectible::IsBottomPosition({0, y}, board.Arrays, board.World()), c.Expected)
            << c.Column.size() << " rows, cake in row " << y << ", below: " << c.Column.back();
    }
}

// The board arrays handed to the systems a collectible asks for.
class CollectibleFallTest : public ::testing::Test
{
protected:
    void Build(const std::vector<std::string>& rows)
    {
        board = std::make_unique<BoardTestScene>(rows);
        Platform::Ecs::World& world = board->World();
        levelCreation = &world.CreateSystem<LevelCreationSystem>(
            Platform::Ecs::SystemGroup::Simulation, board->Scene());
        input = &world.CreateSystem<PlayerInputSystem>(Platform::Ecs::SystemGroup::Presentation,
                                                       board->Scene());
        input->Enabled = false;
        // This must come before any landing, because the tests look for the removed tile and slot
        // in the system's arrays.
        levelCreation->GetBoard() = board->Arrays;
    }

    // The index counts row by row from the top left, so with two columns index 2 is the first cell
    // of the second row.
    void Land(int index)
    {
        board->Arrays.TileGos[std::size_t(index)]->GetComponent<Collectible>()->OnTileFell();
    }

    std::unique_ptr<BoardTestScene> board;
    LevelCreationSystem* levelCreation = nullptr;
    PlayerInputSystem* input = nullptr;
};

// The donut lies in the last row, so landing collects it and breaks the ice under it. The gravity
// request carries no match: size 0 at index 0.
TEST_F(CollectibleFallTest, LandingAtTheBottomCollectsItAndAsksForGravity)
{
    Build({"c0 c1", "donut/ice c1"});
    Land(2);

    EXPECT_TRUE(input->IsInputLocked());
    ASSERT_EQ(board->Events<CollectibleCollectedEvent>().size(), 1u);
    EXPECT_EQ(board->Events<CollectibleCollectedEvent>()[0].Type, CollectibleType::Donut);
    EXPECT_EQ(board->Events<SlotDestroyedEvent>().size(), 1u);
    EXPECT_EQ(levelCreation->TileGos[2], nullptr);
    EXPECT_TRUE(levelCreation->TileEntities[2].IsNull());
    EXPECT_EQ(levelCreation->Slots[2], nullptr);
    const auto gravity = board->Events<ApplyGravityData>();
    ASSERT_EQ(gravity.size(), 1u);
    EXPECT_EQ(gravity[0].MatchSize, 0);
    EXPECT_EQ(gravity[0].MatchIndex, 0);
    EXPECT_EQ(gravity[0].MatchDirection, MoveDirection::Vertical);
    board->Show();
    EXPECT_EQ(board->PlayedNames(), (Strings{"Ice", "Collectable"}));
}

// A hole below still leaves the cake at the bottom. The flag has to be set before the landing,
// which then collects without asking for gravity.
TEST_F(CollectibleFallTest, WhileABoosterExplodesItIsCollectedWithoutAGravityRequest)
{
    Build({"cake", "hole"});
    input->SetBoosterExploding(true);
    Land(0);

    EXPECT_EQ(board->Events<CollectibleCollectedEvent>().size(), 1u);
    EXPECT_TRUE(board->Events<ApplyGravityData>().empty());
    board->Show();
    EXPECT_EQ(board->PlayedNames(), (Strings{"Collectable"}));
}

TEST_F(CollectibleFallTest, LandingOnATileChangesNothing)
{
    Build({"cupcake", "c2"});
    Land(0);

    EXPECT_FALSE(input->IsInputLocked());
    EXPECT_NE(levelCreation->TileGos[0], nullptr);
    EXPECT_TRUE(board->Events<CollectibleCollectedEvent>().empty());
    EXPECT_TRUE(board->Events<ApplyGravityData>().empty());
    board->Show();
    EXPECT_TRUE(board->PlayedNames().empty());
}

} // namespace
} // namespace Quillaby
