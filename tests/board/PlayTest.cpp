/*
 * Checks the state kept during one play: the booster queue, the flags that keep a turn running,
 * the score and the moves left. The queue and three of the flags each keep the turn running on
 * their own. Restart clears all of this except the moves, which keep their value.
 */
#include "board/Play.h"

#include <gtest/gtest.h>
#include <vector>

namespace Quillaby
{

using Platform::Ecs::Entity;

namespace
{

constexpr Entity First{1, 1};
constexpr Entity Second{2, 1};
constexpr Entity Third{3, 1};

} // namespace

TEST(Play, QueuedBoostersGoOffInChainOrderAndABlastTakesOneOutOfTurn)
{
    Play play;
    EXPECT_EQ(play.TakeNextBooster(), Entity::Null()) << "an empty queue gives nothing";
    for (const Entity booster : {First, Second, Third})
        play.QueueBooster(booster);

    // Taking Second out of the middle leaves First and Third in their order. The return value
    // tells whether the booster was still queued, so a repeat gives false.
    EXPECT_TRUE(play.Unqueue(Second));
    EXPECT_FALSE(play.Unqueue(Second)) << "a booster is armed only once";
    EXPECT_EQ(play.QueuedBoosters(), (std::vector{First, Third}));
    EXPECT_EQ(play.TakeNextBooster(), First);
    EXPECT_EQ(play.TakeNextBooster(), Third);
    EXPECT_FALSE(play.HasQueuedBoosters());
}

TEST(Play, TheTurnRunsWhileAnyPartOfItIsBusyAndARestartEndsEveryPartAndTheScore)
{
    // Score and hurrying do not keep the turn running, but they are listed because Restart must
    // reset them too.
    struct Case
    {
        const char* Name;
        void (*Start)(Play&);
        bool RunsTheTurn;
    };
    const Case cases[] = {
        {"input locked", [](Play& play) { play.LockInput(); }, true},
        {"booster exploding", [](Play& play) { play.SetBoosterExploding(true); }, true},
        {"boosters chaining", [](Play& play) { play.SetBoosterChainResolving(true); }, true},
        {"booster queued", [](Play& play) { play.QueueBooster(First); }, true},
        {"points scored", [](Play& play) { play.SetScore(40); }, false},
        {"the award hurrying", [](Play& play) { play.SetHurrying(true); }, false},
    };
    for (const Case& c : cases)
    {
        // A fresh play for each case, so that only the one part just started can make the turn
        // run.
        Play play;
        EXPECT_FALSE(play.IsTurnRunning()) << c.Name;
        c.Start(play);
        EXPECT_EQ(play.IsTurnRunning(), c.RunsTheTurn) << c.Name;
        play.Restart();
        EXPECT_FALSE(play.IsTurnRunning()) << c.Name;
        EXPECT_EQ(play.Score(), 0) << c.Name;
        EXPECT_FALSE(play.IsInputLocked() || play.IsBoosterExploding() ||
                     play.IsBoosterChainResolving() || play.HasQueuedBoosters() ||
                     play.IsHurrying())
            << c.Name;
    }
}

TEST(Play, AMoveIsSpentFromTheMovesLeftNeverBelowNoneAndARestartLeavesThemToTheLevel)
{
    Play play;
    play.SetMovesLeft(2);
    // Three moves are spent from two: 2 goes to 1, then 0, and the third leaves it at 0.
    for (const int expected : {1, 0, 0})
    {
        play.SpendMove();
        EXPECT_EQ(play.MovesLeft(), expected);
    }
    play.SetMovesLeft(5);
    play.Restart();
    EXPECT_EQ(play.MovesLeft(), 5);
}

} // namespace Quillaby
