/*
 * Checks which cells a booster's blast clears, in what order they are listed, and how the blast is
 * timed against gravity. The pattern tests build a 5 x 5 board with holes, drag a chain that
 * starts at the booster, stop at the blast and compare the system's Indexes() with a geometric
 * rule worked out separately here. That list may name a cell more than once, so it is checked both
 * as a set of cells and as an exact sequence. The remaining tests use hand-written boards for
 * delays, arming, obstacles and an unknown kind. State has to be read at the blast, before gravity
 * refills the cleared cells.
 */
#include "systems/BoosterResolutionSystem.h"

#include "board/BlastEffect.h"
#include "core/events/ResolveBoostersData.h"
#include "platform/scene/Scene.h"
#include "systems/BoosterTestSupport.h"
#include "systems/PlayerInputSystem.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using namespace BoosterTestSupport;

// Cell indexes below are y * Size + x, so {4, 2} is 14 and the holes are 6, 8 and 18.
constexpr int Size = 5;
const std::set<std::pair<int, int>> Holes{{1, 1}, {3, 1}, {3, 3}};

// The table is indexed by the enum's value, so its order must follow BoosterType. Only values 0 to
// 5 may be passed.
const char* Suffix(BoosterType type)
{
    constexpr const char* suffixes[] = {"h", "v", "dl", "dr", "cross", "star"};
    return suffixes[int(type)];
}

// A 5 x 5 board of one colour with the holes and one booster at `at`.
std::vector<std::string> BoardWithBooster(BoardCell at, BoosterType type)
{
    // A hole takes precedence over the booster: if `at` were one of the holes, the board would
    // have no booster at all.
    std::vector<std::string> rows;
    for (int y = 0; y < Size; ++y)
    {
        std::string row;
        for (int x = 0; x < Size; ++x)
        {
            row += x ? " " : "";
            if (Holes.contains({x, y}))
                row += "hole";
            else
                row += x == at.X && y == at.Y ? std::string("c0+") + Suffix(type) : "c0";
        }
        rows.push_back(row);
    }
    return rows;
}

// The booster and two tiles of its row, away from the board's nearer edge:
// nothing below the booster is cleared, so it detonates where it stands.
std::vector<BoardCell> ChainFrom(BoardCell at)
{
    // With Size 5, x = 2 goes right to 3 and 4, while x = 4 goes left to 3 and 2. The three cells
    // must not include a hole, which holds for the places and cases used below.
    const int step = at.X + 2 < Size ? 1 : -1;
    return {at, {at.X + step, at.Y}, {at.X + 2 * step, at.Y}};
}

// Works from coordinates alone, so it does not share the system's way of walking the lines. Rows
// count downwards: a falling diagonal keeps x - y constant and a rising one x + y. From {2, 2},
// cell {4, 4} is on the falling line (0 = 0) and {4, 0} on the rising one (4 = 4). Holes are left
// for the caller to exclude.
bool OnLines(BoosterType type, BoardCell booster, BoardCell cell)
{
    const bool row = cell.Y == booster.Y;
    const bool column = cell.X == booster.X;
    const bool falling = cell.X - cell.Y == booster.X - booster.Y;
    const bool rising = cell.X + cell.Y == booster.X + booster.Y;
    switch (type)
    {
    case BoosterType::Horizontal:
        return row;
    case BoosterType::Vertical:
        return column;
    case BoosterType::DiagonalLeft:
        return falling;
    case BoosterType::DiagonalRight:
        return rising;
    case BoosterType::Cross:
        return row || column;
    case BoosterType::Star:
        return row || column || falling || rising;
    }
    return false;
}

int LineCount(BoosterType type)
{
    return type == BoosterType::Star ? 4 : type == BoosterType::Cross ? 2 : 1;
}

// How often the booster's own cell is listed: once per straight line, twice
// for the rising diagonal, three times for the falling one.
int OwnCellEntries(BoosterType type)
{
    // Indexed by the enum's value like the suffixes. Cross adds row and column, 1 + 1 = 2; star
    // adds all four lines, 1 + 1 + 3 + 2 = 7.
    constexpr int entries[] = {1, 1, 3, 2, 2, 7};
    return entries[int(type)];
}

struct PatternCase
{
    const char* Place;
    BoardCell At;
    BoosterType Type;

    friend void PrintTo(const PatternCase& test, std::ostream* out)
    {
        *out << Suffix(test.Type) << " at (" << test.At.X << ", " << test.At.Y << ")";
    }
};

class BoosterPatterns : public testing::TestWithParam<PatternCase>
{
};

// A star at {2, 2} lists 20 entries but only 13 distinct cells: nine from row and column, and four
// more from the diagonals, whose inner cells 6, 8 and 18 are holes. The repeats are checked
// through the own cell's count, the coverage through the set.
TEST_P(BoosterPatterns, ClearEveryCellOfTheLinesButTheHoles)
{
    const PatternCase& test = GetParam();
    GameFixture game;
    game.StartLevel(BoardWithBooster(test.At, test.Type));
    game.DragAcross(ChainFrom(test.At));
    std::vector<Entity> before;
    ASSERT_TRUE(StepUntilBlast(game, &before));

    const std::vector<int>& indexes = game.System<BoosterResolutionSystem>().Indexes();
    const int own = test.At.ToIndex(Size);
    EXPECT_EQ(std::count(indexes.begin(), indexes.end(), own), OwnCellEntries(test.Type));
    std::set<int> expected;
    for (int i = 0; i < Size * Size; ++i)
    {
        const BoardCell cell = BoardCell::FromIndex(i, Size);
        if (!Holes.contains({cell.X, cell.Y}) && OnLines(test.Type, test.At, cell))
            expected.insert(i);
    }
    EXPECT_EQ(std::set<int>(indexes.begin(), indexes.end()), expected);

    // Cells off the lines must still hold the very same entity, which shows that nothing has
    // fallen yet and nothing else was cleared. Holes take this branch as well.
    for (int i = 0; i < Size * Size; ++i)
    {
        SCOPED_TRACE(i);
        const Entity now = game.Board().TileEntities[std::size_t(i)];
        if (expected.contains(i))
            EXPECT_TRUE(now.IsNull());
        else
            EXPECT_EQ(now, before[std::size_t(i)]);
    }
    const auto* effect = game.Scene().FindObjectOfType<BlastEffect>();
    ASSERT_NE(effect, nullptr);
    // One effect more than the number of lines is active at the blast, so a star gives 5. All must
    // have ended once the board has settled.
    EXPECT_EQ(effect->ActiveCount(), LineCount(test.Type) + 1);
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(effect->ActiveCount(), 0);
}

std::vector<PatternCase> AllPatternCases()
{
    // Holes lie across the top edge's column, the left edge's row and the diagonals.
    const std::pair<const char*, BoardCell> places[] = {
        {"TopLeft", {0, 0}},  {"BottomLeft", {0, 4}}, {"TopEdge", {1, 0}},
        {"LeftEdge", {0, 3}}, {"RightEdge", {4, 2}},  {"Middle", {2, 2}}};
    std::vector<PatternCase> cases;
    // Six kinds at six places give 36 cases. The bound must match the number of entries in the
    // tables indexed by kind.
    for (int type = 0; type < 6; ++type)
    {
        for (const auto& [name, at] : places)
            cases.push_back({name, at, BoosterType(type)});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndPlaces, BoosterPatterns, testing::ValuesIn(AllPatternCases()),
    [](const testing::TestParamInfo<PatternCase>& info)
    {
        // Kind and place together make each name unique, as GoogleTest requires of parameterised
        // tests.
        return std::string(EnumNames<BoosterType>::Members[std::size_t(info.param.Type)]) +
               info.param.Place;
    });

// Indexes is the exact expected list, with its order and repeated cells.
struct OrderCase
{
    BoardCell At;
    BoosterType Type;
    std::vector<int> Indexes;
};

TEST(BoosterResolutionSystem, ListsTheLinesInTheirVisitingOrder)
{
    // Both diagonal walks start again at the booster's own cell, which is why it repeats. For {0,
    // 0} the list is 0 unchecked, 0 from the up-left walk, then 0, 12 and 24 from the down-right
    // walk, which skips holes 6 and 18 and carries on behind them. Straight lines run from one
    // edge to the other instead, so the cross at {4, 2} names 14 once in each.
    const OrderCase cases[] = {
        // Own cell first and unchecked, then up-left, then down-right.
        {{0, 0}, BoosterType::DiagonalLeft, {0, 0, 0, 12, 24}},
        // Down-left, then up-right.
        {{0, 4}, BoosterType::DiagonalRight, {20, 20, 16, 12, 4}},
        {{4, 2}, BoosterType::Cross, {10, 11, 12, 13, 14, 4, 9, 14, 19, 24}},
        {{2, 2}, BoosterType::Star, {10, 11, 12, 13, 14, 2,  7,  12, 17, 22,
                                     12, 12, 0,  12, 24, 12, 16, 20, 12, 4}},
    };
    for (const OrderCase& test : cases)
    {
        SCOPED_TRACE(Suffix(test.Type));
        GameFixture game;
        game.StartLevel(BoardWithBooster(test.At, test.Type));
        game.DragAcross(ChainFrom(test.At));
        ASSERT_TRUE(StepUntilBlast(game));
        EXPECT_EQ(game.System<BoosterResolutionSystem>().Indexes(), test.Indexes);
    }
}

// Without a chained booster both booster flags are already down at the blast, yet input stays
// locked through the wait. Thirty frames make half a second at 60 frames per second.
TEST(BoosterResolutionSystem, GravityComesHalfASecondAfterTheBlast)
{
    GameFixture game;
    game.StartLevel({"c1 c1 c1 c1 c1", "c0+h c0 c0 c1 c1", "c1 c1 c1 c1 c1"});
    game.DragAcross({{0, 1}, {1, 1}, {2, 1}});
    ASSERT_TRUE(StepUntilBlast(game));
    auto& input = game.System<PlayerInputSystem>();
    EXPECT_FALSE(input.IsBoosterExploding());
    EXPECT_FALSE(input.IsBoosterChainResolving());
    EXPECT_TRUE(input.IsInputLocked());
    EXPECT_EQ(FramesUntilGravity(game), 30);
}

TEST(BoosterResolutionSystem, ChainingABoosterAddsOneFrameBeforeTheCountdown)
{
    GameFixture game;
    game.StartLevel({"c1 c1 c1 c1 c1", "c0+h c0 c0 c1+v c1", "c1 c1 c1 c1 c1"});
    const Entity chained = EntityAt(game, {3, 1});
    game.DragAcross({{0, 1}, {1, 1}, {2, 1}});
    ASSERT_TRUE(StepUntilBlast(game));

    auto& input = game.System<PlayerInputSystem>();
    EXPECT_TRUE(input.IsBoosterExploding());
    EXPECT_TRUE(input.IsBoosterChainResolving());
    EXPECT_FALSE(IsArmed(game, chained));
    // The booster that was hit is armed on the frame after the blast, not during it. The 30 frames
    // are counted from here, so gravity comes 31 frames after the first blast instead of 30.
    game.StepFrames(1);
    EXPECT_TRUE(IsArmed(game, chained));
    EXPECT_FALSE(input.IsBoosterChainResolving());
    EXPECT_EQ(FramesUntilGravity(game), 30);
}

TEST(BoosterResolutionSystem, AResolveEventWaitsForAnArmedBooster)
{
    GameFixture game;
    game.StartLevel({"c0+v c1 c1", "c1 c1 c1", "c1 c1 c1"});
    auto& world = game.World();
    // The event is created by hand with no move played, and no booster is armed yet, so it must
    // survive the frames without a blast.
    const Entity event = world.CreateEntity(ResolveBoostersData{});
    game.StepFrames(3);
    EXPECT_TRUE(world.Exists(event));
    EXPECT_EQ(CountSound(game, "Booster"), 0);

    // Adding this component is what arms the booster. On the next frame the event is used up and
    // column 0 is cleared down to its last cell, {0, 2}.
    world.AddComponent(EntityAt(game, {0, 0}), PendingBoosterData{});
    game.StepFrames(1);
    EXPECT_FALSE(world.Exists(event));
    EXPECT_EQ(CountSound(game, "Booster"), 1);
    EXPECT_TRUE(EntityAt(game, {0, 2}).IsNull());
}

TEST(BoosterResolutionSystem, ABlastBreaksWhatADestroyedTileWouldBreak)
{
    GameFixture game;
    game.StartLevel(
        {"c1 c1 c1 c1 c1 c1", "c0+h c0 c0 cake/jelly grass stone", "c1 c1 c1 c1 c1 c1"});
    const Entity cake = EntityAt(game, {3, 1});
    const Entity grass = EntityAt(game, {4, 1});
    game.DragAcross({{0, 1}, {1, 1}, {2, 1}});
    ASSERT_TRUE(StepUntilBlast(game));

    EXPECT_EQ(EntityAt(game, {3, 1}), cake);
    // The board is six wide, so slot 9 is 1 * 6 + 3, the cake's own cell. The cake keeps its
    // entity while the layer beneath it goes.
    EXPECT_EQ(game.Board().Slots[9], nullptr) << "the jelly under the cake breaks";
    EXPECT_EQ(EntityAt(game, {4, 1}), grass);
    EXPECT_TRUE(EntityAt(game, {5, 1}).IsNull()) << "the stone in the row breaks";
    EXPECT_TRUE(game.Settle());
}

TEST(BoosterResolutionSystem, AHoleInTheLineIsNoCellOfTheBlast)
{
    GameFixture game;
    // The stone touches the column only through the hole.
    game.StartLevel({"c1 c1 c1", "c0 c0+v c0", "c1 c1 c1", "c1 hole stone", "c1 c1 c1"});
    const Entity stone = EntityAt(game, {2, 3});
    game.DragAcross({{0, 1}, {1, 1}, {2, 1}});
    ASSERT_TRUE(StepUntilBlast(game));

    // The blast passes over the hole at {1, 3} and still clears the cell behind it. Had the hole
    // counted as a blasted cell, the stone beside it would have been touched.
    EXPECT_TRUE(EntityAt(game, {1, 4}).IsNull());
    EXPECT_EQ(EntityAt(game, {2, 3}), stone);
}

TEST(BoosterResolutionSystem, AKindOutsideTheSixClearsNothing)
{
    GameFixture game;
    game.StartLevel({"c0+h c1 c1", "c1 c1 c1"});
    const Entity booster = EntityAt(game, {0, 0});
    auto& resolution = game.System<BoosterResolutionSystem>();

    // Called directly, with a kind that differs from the "h" on the board: the data passed in
    // decides the pattern. No cell is listed and the tile stays, but the wait for gravity still
    // starts, so the turn can go on.
    resolution.ResolveBooster(booster, BoosterData{BoosterType(6)});

    EXPECT_TRUE(resolution.Indexes().empty());
    EXPECT_EQ(EntityAt(game, {0, 0}), booster);
    EXPECT_TRUE(resolution.IsApplyingGravity());
    // The blast sounds where the frame shows what the rules cleared.
    game.StepFrames(1);
    EXPECT_EQ(CountSound(game, "Booster"), 1);
}

} // namespace
} // namespace Quillaby
