/*
 * Plays booster moves on small text boards and checks how one detonation leads to the next. Rows
 * are given top first and cells are {column, row}, so {3, 2} is the fourth tile of the third row.
 * A booster may stand idle, wait in Play's queue after being dragged in a chain behind another
 * one, or be armed, and the tests tell these states apart. StepUntilBlast pauses at a single
 * detonation so the state between blasts can be read, while Settle runs the board to rest.
 * Detonations are then counted by the "Booster" sound and completed cascades by
 * GravityFinishedEvent.
 */
#include "systems/BoosterResolutionSystem.h"
#include "systems/BoosterTestSupport.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using namespace BoosterTestSupport;

class BoosterChainReaction : public testing::Test
{
protected:
    // Meant for a board that has already settled. The checks are EXPECT, so one stuck flag does
    // not hide the others.
    void ExpectSettledWithNoBoosterAtWork()
    {
        auto& input = game.System<PlayerInputSystem>();
        EXPECT_FALSE(input.IsInputLocked());
        EXPECT_FALSE(input.IsBoosterExploding());
        EXPECT_FALSE(input.IsBoosterChainResolving());
        EXPECT_FALSE(game.System<LevelCreationSystem>().GetPlay().HasQueuedBoosters());
    }

    // Must stay declared before the counter: members are built in declaration order and the
    // counter's initialiser uses the game.
    GameFixture game;
    EventCounter<GravityFinishedEvent> finished{game};
};

TEST_F(BoosterChainReaction, EachBlastSetsOffTheNextBoosterItReaches)
{
    // A's row reaches B, B's column reaches C.
    game.StartLevel({"c1 c1 c1 c1 c1", "c1 c1 c1 c1 c1", "c0+h c0 c0 c1+v c1", "c1 c1 c1 c1 c1",
                     "c1 c1 c1 c1+h c1"});
    // Entities are looked up before the move, because a cell may be empty or hold another tile
    // once the board has changed.
    const Entity b = EntityAt(game, {3, 2});
    const Entity c = EntityAt(game, {3, 4});

    finished.DragAcross({{0, 2}, {1, 2}, {2, 2}});
    ASSERT_TRUE(StepUntilBlast(game));
    // B has been hit by A's row but still holds its booster. It disappears only with its own
    // blast, the second one, and C does the same with the third.
    EXPECT_TRUE(HasBooster(game, b));
    EXPECT_TRUE(HasBooster(game, c));
    ASSERT_TRUE(StepUntilBlast(game));
    EXPECT_FALSE(game.World().Exists(b));
    EXPECT_TRUE(HasBooster(game, c));
    ASSERT_TRUE(StepUntilBlast(game));
    EXPECT_FALSE(game.World().Exists(c));
    ASSERT_TRUE(finished.Settle());

    EXPECT_EQ(CountSound(game, "Booster"), 3);
    EXPECT_EQ(BoostersOnBoard(game), 0);
    EXPECT_EQ(finished.Count(), 1);
    ExpectSettledWithNoBoosterAtWork();
}

// The row covers both idle boosters, at x = 3 and x = 4. The nearer one detonates down column 3,
// which misses column 4, so the other keeps its cell, its booster and its idle state.
TEST_F(BoosterChainReaction, OnlyTheFirstIdleBoosterOfALineIsSetOff)
{
    game.StartLevel({"c1 c1 c1 c1 c1", "c0+h c0 c0 c1+v c1+v", "c1 c1 c1 c1 c1"});
    const Entity first = EntityAt(game, {3, 1});
    const Entity second = EntityAt(game, {4, 1});

    finished.DragAcross({{0, 1}, {1, 1}, {2, 1}});
    ASSERT_TRUE(finished.Settle());

    EXPECT_FALSE(game.World().Exists(first));
    EXPECT_EQ(EntityAt(game, {4, 1}), second);
    EXPECT_TRUE(HasBooster(game, second));
    EXPECT_FALSE(IsArmed(game, second));
    // One sound for the dragged booster and one for the first idle one; a third would mean the
    // second had gone off too.
    EXPECT_EQ(CountSound(game, "Booster"), 2);
    EXPECT_EQ(finished.Count(), 1);
    ExpectSettledWithNoBoosterAtWork();
}

TEST_F(BoosterChainReaction, AQueuedBoosterReachedByABlastIsArmedNotCleared)
{
    // A leads the chain, Q ends it and stands in A's row.
    game.StartLevel({"c1 c1 c1 c1 c1", "c0+h c0 c0 c0+v c1", "c1 c1 c1 c1 c1"});
    const Entity queued = EntityAt(game, {3, 1});

    finished.DragAcross({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    // Read straight after the drag, before the first blast takes the booster out of the queue.
    const Play& play = game.System<LevelCreationSystem>().GetPlay();
    ASSERT_EQ(play.QueuedBoosters(), std::vector<Entity>{queued});
    ASSERT_TRUE(StepUntilBlast(game));
    EXPECT_TRUE(IsArmed(game, queued));
    EXPECT_FALSE(play.HasQueuedBoosters());
    ASSERT_TRUE(finished.Settle());

    EXPECT_FALSE(game.World().Exists(queued));
    EXPECT_EQ(CountSound(game, "Booster"), 2);
    EXPECT_EQ(finished.Count(), 1);
    ExpectSettledWithNoBoosterAtWork();
}

// Three boosters are dragged but only two sounds are expected: A's, then that of whichever armed
// one goes first. All three share column 1, so that second blast covers the remaining one.
TEST_F(BoosterChainReaction, AnArmedBoosterInABlastIsClearedWithoutDetonating)
{
    // A's column arms both queued boosters below it; whichever goes first
    // clears the other, which never detonates.
    game.StartLevel({"c1 c1 c1", "c1 c0 c1", "c1 c0+v c1", "c1 c0+v c1", "c1 c0+v c1"});
    finished.DragAcross({{1, 1}, {1, 2}, {1, 3}, {1, 4}});
    ASSERT_TRUE(StepUntilBlast(game));
    const Entity q1 = EntityAt(game, {1, 3});
    const Entity q2 = EntityAt(game, {1, 4});
    EXPECT_TRUE(IsArmed(game, q1));
    EXPECT_TRUE(IsArmed(game, q2));
    ASSERT_TRUE(finished.Settle());

    EXPECT_FALSE(game.World().Exists(q1));
    EXPECT_FALSE(game.World().Exists(q2));
    EXPECT_EQ(CountSound(game, "Booster"), 2);
    EXPECT_EQ(finished.Count(), 1);
    ExpectSettledWithNoBoosterAtWork();
}

// A clears row 2 while B waits in row 3, and nothing beneath B is removed. The c2 tiles in row 4
// are left for a second move that holds no booster itself, so the second sound can only come from
// B.
TEST_F(BoosterChainReaction, AQueuedBoosterTheBlastMissesWaitsForTheNextMove)
{
    game.StartLevel({"c1 c1 c1 c1 c1", "c1 c1 c1 c1 c1", "c0+h c0 c0 c1 c1", "c1 c1 c0+v c1 c1",
                     "c2 c2 c2 c1 c1"});
    const Entity b = EntityAt(game, {2, 3});

    finished.DragAcross({{0, 2}, {1, 2}, {2, 2}, {2, 3}});
    ASSERT_TRUE(finished.Settle());
    EXPECT_EQ(CountSound(game, "Booster"), 1);
    EXPECT_EQ(finished.Count(), 1);
    EXPECT_TRUE(IsArmed(game, b)) << "promoted by the end of the fall, armed at rest";
    EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked());

    finished.DragAcross({{0, 4}, {1, 4}, {2, 4}});
    ASSERT_TRUE(finished.Settle());
    EXPECT_FALSE(game.World().Exists(b));
    EXPECT_EQ(CountSound(game, "Booster"), 2);
    // The counter runs across both moves: one finished fall each.
    EXPECT_EQ(finished.Count(), 2);
    ExpectSettledWithNoBoosterAtWork();
}

// With two boosters left waiting, the end of the fall arms both: the one left
// in line kept the turn running on a still board, so powerups were refused.
TEST_F(BoosterChainReaction, BoostersTheBlastMissesAreAllArmedAndTheTurnEnds)
{
    // B and C stand in row 3, below A's row, and in different columns. Their vertical blasts
    // therefore cannot clear each other, and the second move brings the total from one sound to
    // three.
    game.StartLevel(
        {"c1 c1 c1 c1", "c1 c1 c1 c1", "c0+h c0 c0 c1", "c1 c1 c0+v c0+v", "c2 c2 c2 c1"});
    const Entity b = EntityAt(game, {2, 3});
    const Entity c = EntityAt(game, {3, 3});
    const Play& play = game.System<LevelCreationSystem>().GetPlay();

    finished.DragAcross({{0, 2}, {1, 2}, {2, 2}, {2, 3}, {3, 3}});
    ASSERT_TRUE(finished.Settle());
    EXPECT_EQ(CountSound(game, "Booster"), 1);
    EXPECT_TRUE(IsArmed(game, b));
    EXPECT_TRUE(IsArmed(game, c));
    EXPECT_FALSE(play.IsTurnRunning());

    finished.DragAcross({{0, 4}, {1, 4}, {2, 4}});
    ASSERT_TRUE(finished.Settle());
    EXPECT_FALSE(game.World().Exists(b));
    EXPECT_FALSE(game.World().Exists(c));
    EXPECT_EQ(CountSound(game, "Booster"), 3);
    ExpectSettledWithNoBoosterAtWork();
}

// One move and what it should leave behind. Blasts is compared with the number of "Booster"
// sounds, GravityFinishedEvents with the number of events counted by the time the board rests.
struct SettleCase
{
    // Also becomes the generated test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* Name;
    std::vector<std::string> Rows;
    std::vector<BoardCell> Chain;
    int Blasts;
    int GravityFinishedEvents;

    // GoogleTest finds this through argument-dependent lookup and prints the case by name instead
    // of as raw bytes.
    friend void PrintTo(const SettleCase& test, std::ostream* out) { *out << test.Name; }
};

class BoosterMoveSettles : public testing::TestWithParam<SettleCase>
{
};

// The event count stays at 1 even for three blasts, so a chain of detonations is reported as one
// cascade and not once per blast.
TEST_P(BoosterMoveSettles, UnlocksInputAndReportsTheRestOncePerFall)
{
    GameFixture game;
    EventCounter<GravityFinishedEvent> finished{game};
    game.StartLevel(GetParam().Rows);
    game.DragAcross(GetParam().Chain);
    ASSERT_TRUE(finished.Settle());
    EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked());
    EXPECT_EQ(CountSound(game, "Booster"), GetParam().Blasts);
    EXPECT_EQ(finished.Count(), GetParam().GravityFinishedEvents);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, BoosterMoveSettles,
    testing::Values(
        SettleCase{"PlainChain", {"c1 c1 c1", "c0 c0 c0"}, {{0, 1}, {1, 1}, {2, 1}}, 0, 1},
        SettleCase{
            "BoosterInTheChain", {"c1 c1 c1", "c0 c0+cross c0"}, {{0, 1}, {1, 1}, {2, 1}}, 1, 1},
        // The star falls into the row's blast, its diagonal reaches the last one.
        SettleCase{"ChainReaction",
                   {"c1 c1+star c1", "c0+h c0 c0", "c1 c1 c1+dl"},
                   {{0, 1}, {1, 1}, {2, 1}},
                   3,
                   1},
        // The collectible lands at the bottom; its own gravity pass is part of
        // the same cascade, which settles once at its end.
        SettleCase{
            "CollectibleCollected", {"cake c1 c1", "c0 c0 c0"}, {{0, 1}, {1, 1}, {2, 1}}, 0, 1}),
    [](const testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Quillaby
