/*
 * Plays one three-tile move per case and checks the verdict on the settled board, then the popups
 * that follow it. The test first steps to the frame in which the screen reports a win or a loss,
 * so that the popup delay can be measured from there. Only then does it let the game settle and
 * compare the full list of opened popups.
 */
#include "systems/CheckWinConditionSystem.h"

#include "game/GameScreen.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

// The single move collects three tiles, which meets an amount of 3 exactly and leaves 999 open.
constexpr const char* ThreeColor1 = R"({"Type": "CollectTiles", "ColorTileType": 0, "Amount": 3})";
constexpr const char* Unreachable = R"({"Type": "CollectTiles", "Amount": 999})";

// Won and Lost both false means that play goes on. Popups lists what opens after LevelGoalsPopup,
// in order.
struct VerdictCase
{
    const char* Name;
    int Moves;
    const char* Goals;
    bool EndGameAward;
    bool Won;
    bool Lost;
    std::vector<std::string> Popups;
};

class CheckWinConditionSystemTest : public testing::TestWithParam<VerdictCase>
{
protected:
    GameFixture game;
};

// One move of three Color1 tiles, then the verdict, and its popup half a second
// later (the award popup first, when the award plays, and the win popup after it).
TEST_P(CheckWinConditionSystemTest, TheSettledBoardDecides)
{
    const VerdictCase& c = GetParam();
    LevelSketch level{TopRowBoard(), c.Moves, c.Goals};
    level.EndGameAward = c.EndGameAward;
    game.StartLevel(PlayLevel(level));

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    GameScreen& screen = game.Screen();
    // Stops at the verdict frame. A case without a verdict runs through all 600 frames, which also
    // shows that none comes late.
    for (int frame = 0; frame < 600 && !screen.PlayerWon() && !screen.PlayerLost(); ++frame)
        game.StepFrames(1);
    if (c.Won || c.Lost)
    {
        // Just short of the half-second delay, so only the popup from the level start may be open.
        game.StepSeconds(0.45f);
        EXPECT_EQ(game.OpenedPopupNames(), std::vector<std::string>{"LevelGoalsPopup"})
            << "no popup before its delay";
    }
    ASSERT_TRUE(game.Settle());

    EXPECT_EQ(screen.PlayerWon(), c.Won);
    EXPECT_EQ(screen.PlayerLost(), c.Lost);
    std::vector<std::string> popups{"LevelGoalsPopup"};
    popups.insert(popups.end(), c.Popups.begin(), c.Popups.end());
    EXPECT_EQ(game.OpenedPopupNames(), popups);
}

// With one move the goal is met just as the moves run out, and the win takes precedence over the
// loss. The award popup needs moves left over: with none, the same award setting goes straight to
// WinPopup.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, CheckWinConditionSystemTest,
    testing::Values(
        VerdictCase{"GoalsMetWithMovesLeft", 5, ThreeColor1, false, true, false, {"WinPopup"}},
        VerdictCase{
            "GoalsMetOnTheLastMoveIsAWin", 1, ThreeColor1, false, true, false, {"WinPopup"}},
        VerdictCase{"NoGoalsIsAWinAtTheFirstSettle", 5, "", false, true, false, {"WinPopup"}},
        VerdictCase{"AwardWithMovesLeft", 5, ThreeColor1, true, true, false,
                    (std::vector<std::string>{"EndGameAwardPopup", "WinPopup"})},
        VerdictCase{"AwardWithoutMovesLeftOpensTheWinPopup",
                    1,
                    ThreeColor1,
                    true,
                    true,
                    false,
                    {"WinPopup"}},
        VerdictCase{"OutOfMoves", 1, Unreachable, false, false, true, {"OutOfMovesPopup"}},
        VerdictCase{"MovesLeftAndGoalsOpen", 2, Unreachable, false, false, false, {}}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return info.param.Name; });

} // namespace
} // namespace Quillaby
