/*
 * Checks which booster a dragged chain leaves behind, and on which tile. One helper builds chains
 * of a wanted length and last direction on a board of one colour; the parameterised suite drags
 * them and looks at the chain's last cell once the board is at rest. Further tests cover the
 * decoration's growth and arrows, and last cells taken over by a tile that already has a booster
 * or by a collectible. The choice of kind is also tested without a board, through ChooseBooster
 * and hand-made thresholds.
 */
#include "systems/BoosterCreationSystem.h"

#include "board/Tile.h"
#include "core/GameConfiguration.h"
#include "core/components/AddBoosterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "systems/BoosterTestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using namespace BoosterTestSupport;

// Seven columns, five rows of one colour: room for a chain of up to 21 tiles.
const std::vector<std::string> OneColourBoard(5, "c0 c0 c0 c0 c0 c0 c0");

// A chain of `size` tiles whose last step goes `direction`: a snake through
// columns 1 to 5 of the top rows, then one step into the free cells around it.
std::vector<BoardCell> ChainEndingWith(int size, MoveDirection direction)
{
    // Needs a size of at least 2, since the last step starts from cells.back(). At 21 the snake
    // fills 20 cells, rows 0 to 3, and the step still lands on the board in column 0, column 6 or
    // row 4.
    std::vector<BoardCell> cells;
    for (int i = 0; i < size - 1; ++i)
    {
        // Five cells to a row, with odd rows walked backwards so that neighbours in the list are
        // neighbours on the board: i = 4 gives (5, 0), i = 5 gives (5, 1) and i = 6 gives (4, 1).
        const int row = i / 5;
        const int column = row % 2 == 0 ? 1 + i % 5 : 5 - i % 5;
        cells.push_back({column, row});
    }
    const BoardCell end = cells.back();
    // Even rows run to the right and odd rows to the left, so going on in the row's own sense
    // cannot hit a cell already used. For size 7 the snake ends at (5, 1) and the horizontal step
    // goes to (4, 1).
    const int rowStep = end.Y % 2 == 0 ? 1 : -1;
    switch (direction)
    {
    case MoveDirection::Horizontal:
        cells.push_back({end.X + rowStep, end.Y});
        break;
    case MoveDirection::Vertical:
        cells.push_back({end.X, end.Y + 1});
        break;
    case MoveDirection::DiagonalLeft:
        cells.push_back({end.X + 1, end.Y + 1});
        break;
    case MoveDirection::DiagonalRight:
        cells.push_back({end.X - 1, end.Y + 1});
        break;
    }
    return cells;
}

struct CreationCase
{
    const char* Name;
    // Chain size relative to a threshold of the configuration.
    int GameConfiguration::*Threshold;
    // Added to the threshold: -1 is one tile short of it, 0 meets it exactly. Cases therefore
    // follow the configuration when its numbers change.
    int Offset;
    MoveDirection Direction;
    // Nothing, or the kind; a line kind is named by the chain's direction.
    std::optional<BoosterType> Expected;

    friend void PrintTo(const CreationCase& test, std::ostream* out) { *out << test.Name; }
};

class BoosterCreationFromChains : public testing::TestWithParam<CreationCase>
{
};

TEST_P(BoosterCreationFromChains, LeavesTheKindOfTheChainsSizeAndLastDirection)
{
    const CreationCase& test = GetParam();
    GameFixture game;
    game.StartLevel(OneColourBoard);
    const GameConfiguration& config = game.App().GetConfiguration();
    // Threshold is a pointer to member, so this reads the field the case names from the running
    // game's configuration.
    const int size = config.*test.Threshold + test.Offset;
    ASSERT_LE(size, 21) << "the board holds chains of up to 21 tiles";
    const std::vector<BoardCell> chain = ChainEndingWith(size, test.Direction);

    game.DragAcross(chain);
    ASSERT_TRUE(game.Settle());

    // Looked up after the fall: the chain's own tiles are gone, and the booster sits on whichever
    // tile came to rest in the last cell.
    const Entity last = EntityAt(game, chain.back());
    if (!test.Expected)
    {
        EXPECT_EQ(BoostersOnBoard(game), 0);
        return;
    }
    EXPECT_EQ(BoostersOnBoard(game), 1);
    ASSERT_TRUE(HasBooster(game, last));
    EXPECT_EQ(game.World().GetComponent<BoosterData>(last).Type, *test.Expected);
    // A new booster is idle; creating it must not make it detonate by itself.
    EXPECT_FALSE(IsArmed(game, last));
}

using C = GameConfiguration;
using D = MoveDirection;
using B = BoosterType;

// The cases one below a threshold pin the comparison as inclusive: one short of the cross still
// gives a line booster, one short of the star still gives a cross. Cross and star cases use varied
// directions to show that direction counts for line kinds only.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, BoosterCreationFromChains,
    testing::Values(
        CreationCase{"OneBelowRegular", &C::NumTilesNeededForRegularBooster, -1, D::Horizontal,
                     std::nullopt},
        CreationCase{"RegularHorizontal", &C::NumTilesNeededForRegularBooster, 0, D::Horizontal,
                     B::Horizontal},
        CreationCase{"RegularVertical", &C::NumTilesNeededForRegularBooster, 0, D::Vertical,
                     B::Vertical},
        CreationCase{"RegularDiagonalLeft", &C::NumTilesNeededForRegularBooster, 0, D::DiagonalLeft,
                     B::DiagonalLeft},
        CreationCase{"RegularDiagonalRight", &C::NumTilesNeededForRegularBooster, 0,
                     D::DiagonalRight, B::DiagonalRight},
        CreationCase{"OneBelowCross", &C::NumTilesNeededForCrossBooster, -1, D::Vertical,
                     B::Vertical},
        CreationCase{"Cross", &C::NumTilesNeededForCrossBooster, 0, D::DiagonalLeft, B::Cross},
        CreationCase{"OneBelowStar", &C::NumTilesNeededForStarBooster, -1, D::Horizontal, B::Cross},
        CreationCase{"Star", &C::NumTilesNeededForStarBooster, 0, D::DiagonalRight, B::Star},
        CreationCase{"AboveStar", &C::NumTilesNeededForStarBooster, 1, D::Vertical, B::Star}),
    [](const testing::TestParamInfo<CreationCase>& info) { return std::string(info.param.Name); });

TEST(BoosterCreationSystem, PopsInTheDecorationWithTheArrowsOfTheKind)
{
    GameFixture game;
    game.StartLevel(OneColourBoard);
    const int size = game.App().GetConfiguration().NumTilesNeededForCrossBooster;
    const std::vector<BoardCell> chain = ChainEndingWith(size, MoveDirection::Horizontal);

    game.DragAcross(chain);
    game.StepFrames(1);
    // 7 is the board's width, needed to turn a cell into an index.
    const auto* object = game.Board().TileGos[std::size_t(chain.back().ToIndex(7))];
    ASSERT_NE(object, nullptr);
    const auto* tile = object->GetComponent<Tile>();
    ASSERT_NE(tile, nullptr);
    // Held by reference, so the same transform is read twice: below half size one frame after the
    // move, and at full size once the board has settled.
    const Platform::Transform& decoration = tile->BoosterObject()->GetTransform();
    EXPECT_LT(decoration.LocalScale.X, 0.5f);
    ASSERT_TRUE(game.Settle());

    EXPECT_EQ(decoration.LocalScale.X, 1.0f);
    EXPECT_TRUE(tile->BoosterObject()->ActiveSelf());
    // A cross shows the arrows of both its lines, although the chain itself ended horizontally.
    EXPECT_TRUE(tile->HorizontalArrows()->ActiveSelf());
    EXPECT_TRUE(tile->VerticalArrows()->ActiveSelf());
    EXPECT_FALSE(tile->DiagonalLeftArrows()->ActiveSelf());
    EXPECT_FALSE(tile->DiagonalRightArrows()->ActiveSelf());
}

TEST(BoosterCreationSystem, ATileThatCarriesABoosterKeepsIt)
{
    GameFixture game;
    // The vertical booster above the chain's last cell falls into it.
    game.StartLevel({"c1 c1 c1 c1 c1 c1 c1+v", "c0 c0 c0 c0 c0 c0 c0"});
    const int size = game.App().GetConfiguration().NumTilesNeededForRegularBooster;
    // The bottom row has seven cells; a longer chain would start at a negative column.
    ASSERT_LE(size, 7);
    std::vector<BoardCell> chain;
    for (int x = 7 - size; x < 7; ++x)
        chain.push_back({x, 1});
    const Entity booster = EntityAt(game, {6, 0});

    game.DragAcross(chain);
    ASSERT_TRUE(game.Settle());

    EXPECT_EQ(EntityAt(game, {6, 1}), booster);
    // The chain runs horizontally, so a replacement would be of the Horizontal kind. Finding
    // Vertical shows that the old booster was left as it was.
    EXPECT_EQ(game.World().GetComponent<BoosterData>(booster).Type, BoosterType::Vertical);
    EXPECT_EQ(BoostersOnBoard(game), 1);
}

struct ThresholdCase
{
    int Regular;
    int Cross;
    int Star;
    int Size;
    std::optional<BoosterType> Expected;
};

// Calls the choice directly, which allows thresholds in an unusual order. With 6/4/10 and size 5
// the regular threshold is missed but the cross one is reached, so the result is a cross.
TEST(BoosterCreationSystem, TheLargestThresholdReachedWins)
{
    const ThresholdCase cases[] = {
        {6, 8, 10, 0, std::nullopt},    // gravity after a blast asks for nothing
        {6, 8, 10, 7, B::DiagonalLeft}, // a line takes the chain's direction
        {6, 6, 10, 6, B::Cross},        // cross at the regular threshold: no line booster
        {6, 4, 10, 5, B::Cross},        // cross below regular
        {6, 8, 6, 6, B::Star},          // star is tested first
        {6, 8, 8, 8, B::Star},
    };
    for (const ThresholdCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.Regular << "/" << test.Cross << "/" << test.Star
                                        << " size " << test.Size);
        // A fresh configuration for each case, so no threshold carries over from the one before.
        GameConfiguration config;
        config.NumTilesNeededForRegularBooster = test.Regular;
        config.NumTilesNeededForCrossBooster = test.Cross;
        config.NumTilesNeededForStarBooster = test.Star;
        EXPECT_EQ(BoosterCreationSystem::ChooseBooster(test.Size, D::DiagonalLeft, config),
                  test.Expected);
    }
}

TEST(BoosterCreationSystem, ARequestOnACollectibleIsRemovedWithoutEffect)
{
    GameFixture game;
    // The cake falls into the last cell of a seven-tile chain.
    game.StartLevel({"c1 c2 c1 c2 c1 c2 cake", "c0 c0 c0 c0 c0 c0 c0", "c2 c1 c2 c1 c2 c1 c2"});
    // The chain below is written out with seven cells. With a higher threshold no booster would be
    // asked for and the test would pass without testing anything.
    ASSERT_EQ(game.App().GetConfiguration().NumTilesNeededForRegularBooster, 7);
    const Entity cake = EntityAt(game, {6, 0});

    game.DragAcross({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
    ASSERT_TRUE(game.Settle());

    // The row underneath stays full, which keeps the cake in the chain's last cell and off the
    // bottom row.
    EXPECT_EQ(EntityAt(game, {6, 1}), cake);
    EXPECT_EQ(BoostersOnBoard(game), 0);
    // The request has to go as well; otherwise it would stay in the world with no tile able to
    // fulfil it.
    EXPECT_TRUE(game.World().Query<AddBoosterData>().IsEmpty());
}

} // namespace
} // namespace Quillaby
