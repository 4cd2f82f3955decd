/*
 * Plays short levels to a win or a loss and checks what that leaves in the prefs, goals, score,
 * moves and popups, and how a restart or a continue resumes play. Most tests drag a chain, let the
 * board settle and then read the verdict from the screen; where timing matters they step single
 * frames instead. Positions are {column, row} from the top left, and the board's tile list runs
 * row by row.
 */
#include "core/GameState.h"
#include "core/GameplayConstants.h"
#include "core/events/EventTypes.h"
#include "game/GameScreen.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "game/ScoreWidget.h"
#include "game/StarWidget.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Scene.h"
#include "pools/TilePools.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "systems/LevelCreationSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"
#include "systems/UpdateScoreSystem.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace Quillaby
{
namespace
{

namespace Keys = GameplayConstants;

// NextLevel is the frontier stored before the win; left empty, the key is not written at all. The
// last two fields are what the prefs must read afterwards.
struct FrontierCase
{
    const char* Name;
    std::optional<int> NextLevel;
    int Won;
    int NextLevelAfter;
    int Unlocked;
};

class FrontierTest : public testing::TestWithParam<FrontierCase>
{
protected:
    GameFixture game;
};

TEST_P(FrontierTest, AWinMovesTheFrontierOnlyFromItsOwnLevel)
{
    const FrontierCase& c = GetParam();
    if (c.NextLevel)
        game.Prefs().SetInt(Keys::NextLevelPrefKey, *c.NextLevel);
    // Without goals every goal counts as met, so the first settled chain wins, whatever it
    // collects.
    LevelSketch level{TopRowBoard(), 5, ""};
    level.Number = c.Won;
    game.StartLevel(PlayLevel(level));

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(game.Settle());

    ASSERT_TRUE(game.Screen().PlayerWon());
    EXPECT_EQ(game.Prefs().GetInt(Keys::NextLevelPrefKey), c.NextLevelAfter);
    EXPECT_EQ(game.Prefs().GetInt(Keys::UnlockedNextLevelPrefKey), c.Unlocked);
}

// With the frontier at 5, winning level 5 stores 6 and sets the unlocked flag; winning level 3
// with the frontier at 6 changes neither. A missing or negative frontier counts as 1, so winning
// level 1 stores 2, while winning level 4 writes nothing and both keys read 0.
INSTANTIATE_TEST_SUITE_P(Wins, FrontierTest,
                         testing::Values(FrontierCase{"TheFrontierLevel", 5, 5, 6, 1},
                                         FrontierCase{"AnEarlierLevel", 6, 3, 6, 0},
                                         FrontierCase{"NoFrontierYetMeansLevelOne", {}, 1, 2, 1},
                                         FrontierCase{"ALevelBeyondTheFrontier", {}, 4, 0, 0},
                                         FrontierCase{"ADamagedFrontierMeansLevelOne", -4, 1, 2,
                                                      1}),
                         [](const testing::TestParamInfo<FrontierCase>& info)
                         { return info.param.Name; });

// Level 1 of three goals (one random colour), stars at 30/60/90.
class GameScreenVerdictTest : public testing::Test
{
protected:
    void Start(int moves)
    {
        // Position 0 holds Color4 and position 1 holds Color1. The random goal below asks for
        // position 1, so it wants the same colour as the first goal, and one Color1 tile lowers
        // both.
        const int order[] = {3, 0, 1, 2, 4, 5};
        game.SetColorOrder(order);
        game.StartLevel(
            PlayLevel({TopRowBoard(), moves,
                       R"({"Type": "CollectTiles", "ColorTileType": 0, "Amount": 20}, )"
                       R"({"Type": "CollectRandomTiles", "RandomColorTileType": 1, "Amount": 20}, )"
                       R"({"Type": "CollectSlots", "SlotType": 1, "Amount": 2})"}));
    }

    // Read through the widgets, in goal order, so a widget still tied to an old goal would show up
    // here.
    std::vector<int> Amounts()
    {
        std::vector<int> amounts;
        for (const GoalWidget* goal : game.Screen().GetGoalsWidget()->Widgets())
            amounts.push_back(goal->Goal()->Amount());
        return amounts;
    }
    int Score() { return game.System<UpdateScoreSystem>().Score(); }
    int Moves() { return game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(); }
    bool FirstStarLit() { return game.Screen().GetScoreWidget()->Star(0)->IsLit(); }

    void PlayFiveColor1()
    {
        game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
        // A failed ASSERT leaves only this helper, not the calling test, so callers check the
        // outcome of the play themselves.
        ASSERT_TRUE(game.Settle());
    }

    GameFixture game;
};

TEST_F(GameScreenVerdictTest, ARestartReturnsTheWholePlayToItsStart)
{
    Start(4);
    const ColorTileType randomColor = game.Screen().GetGoalsWidget()->Widgets()[1]->Goal()->Color();
    EXPECT_EQ(randomColor, ColorTileType::Color1) << "position 1 of the stored colour order";
    PlayFiveColor1();
    // Five Color1 tiles take both colour goals from 20 to 15, and the slot goal stays at 2. This
    // and the lit star prove there is something for the restart to undo.
    ASSERT_EQ(Amounts(), (std::vector<int>{15, 15, 2}));
    ASSERT_TRUE(FirstStarLit());

    game.Screen().RestartGame();
    game.StepFrames(2);

    EXPECT_EQ(Score(), 0);
    // The score is held by the score system and by the game state, and the restart has to clear
    // both.
    EXPECT_EQ(game.Screen().GetGameState()->Score, 0);
    EXPECT_FALSE(FirstStarLit());
    EXPECT_EQ(Amounts(), (std::vector<int>{20, 20, 2}));
    EXPECT_EQ(Moves(), 4);
    EXPECT_EQ(game.Screen().GetGoalsWidget()->Widgets()[1]->Goal()->Color(), randomColor);
    const TilePools* pools = game.Scene().FindObjectOfType<TilePools>();
    // Color4 is value 3, the first entry of the order set in Start. A reshuffle at restart could
    // change the colour the random goal asks for.
    EXPECT_EQ(pools->RandomizedColors().front(), ColorTileType::Color4) << "the order stays";
}

// A request of the old play waiting at the restart (a dead board's shuffle
// among them) never reaches the new board; the screen's own level request does.
TEST_F(GameScreenVerdictTest, ARestartDropsEveryWaitingEventOfTheOldPlay)
{
    Start(4);
    ASSERT_TRUE(game.Settle());
    // Plants one waiting event of each type in the table, so that none is left out when the table
    // grows.
    ForEachEventType([this]<class Event>(const EventTypeRow<Event>&)
                     { game.World().CreateEntity(Event{}); });

    game.Screen().RestartGame();

    // No frame is stepped after the restart, since systems could consume the events and hide which
    // ones the restart itself dropped. Each row states whether its type is to survive.
    ForEachEventType(
        [this]<class Event>(const EventTypeRow<Event>& row)
        {
            const bool waits = !game.World().Query<Event>().IsEmpty();
            EXPECT_EQ(waits, row.Restart == OnRestart::Survives) << row.Name;
        });
}

TEST_F(GameScreenVerdictTest, ContinuingGivesTheExtraMovesAndKeepsTheScore)
{
    // One chain of five cannot meet goals of 20, so the single move ends in a loss.
    Start(1);
    PlayFiveColor1();
    ASSERT_TRUE(game.Screen().PlayerLost());
    // The popup follows the verdict by half a second. Waiting 0.55 s lets the first out-of-moves
    // popup open, which the list at the end counts.
    game.StepSeconds(0.55f);
    const int score = Score();
    ASSERT_GT(score, 0);

    game.Screen().ContinueGame();

    const int extra = game.App().GetConfiguration().NumExtraMoves;
    EXPECT_EQ(Moves(), extra);
    EXPECT_EQ(Score(), score);
    EXPECT_TRUE(FirstStarLit());
    EXPECT_FALSE(game.Screen().PlayerLost());

    // The extra moves run out too: the next settle is out of moves again.
    for (int move = 0; move < extra; ++move)
    {
        // Spends a move without a chain, so the goals stay unmet while the counter runs down from
        // the extra moves to 0.
        game.World().CreateEntity(MatchHappenedEvent{});
        game.StepFrames(1);
    }
    // Reaching 0 moves gives no verdict by itself; it is taken when the board settles, so that
    // event is raised by hand.
    game.World().CreateEntity(GravityFinishedEvent{});
    game.StepSeconds(0.55f);
    EXPECT_TRUE(game.Screen().PlayerLost());
    EXPECT_EQ(game.OpenedPopupNames(),
              (std::vector<std::string>{"LevelGoalsPopup", "OutOfMovesPopup", "OutOfMovesPopup"}));
}

// The last move's cascade collects the last cake: the collectible is counted
// for the goals in an earlier frame than the board settles, the verdict comes
// in the frame after the settle, and it is a win only.
TEST(GameScreenLastMoveTest, CollectingTheLastCakeWithTheLastMoveWinsOnly)
{
    GameFixture game;
    game.StartLevel(
        PlayLevel({{"c1 c2 c3", "c2 cake c1", "c0 c0 c0"},
                   1,
                   R"({"Type": "CollectCollectibles", "CollectibleType": "Cake", "Amount": 1})"}));
    const PlayGoals& goals = game.System<LevelCreationSystem>().GetPlay().Goals();
    // Clearing the bottom row drops the cake from row 1 to row 2, the bottom, where it is
    // collected.
    game.DragAcross({{0, 2}, {1, 2}, {2, 2}});

    // Frame numbers start at 0, so -1 marks what has not been seen yet. Each is recorded only the
    // first time.
    int frame = 0, counted = -1, settled = -1, verdict = -1, settles = 0;
    // The cap of 180 frames ends the loop even if the game never comes to rest.
    for (; frame < 180 && !game.IsAtRest(); ++frame)
    {
        game.StepFrames(1);
        if (counted < 0 && goals.AllMet())
            counted = frame;
        const int events = game.World().Query<GravityFinishedEvent>().Count();
        settles += events;
        if (settled < 0 && events > 0)
            settled = frame;
        if (verdict < 0 && (game.Screen().PlayerWon() || game.Screen().PlayerLost()))
            verdict = frame;
    }
    ASSERT_TRUE(game.Settle());

    EXPECT_GE(counted, 0) << "the cake was never counted";
    // If no settle was ever seen, settled is still -1 and this comparison fails too.
    EXPECT_LT(counted, settled) << "the board settled before the cake counted";
    EXPECT_EQ(verdict, settled + 1);
    EXPECT_EQ(settles, 1) << "one cascade, one settle";
    EXPECT_TRUE(game.Screen().PlayerWon());
    EXPECT_FALSE(game.Screen().PlayerLost());
    EXPECT_EQ(game.OpenedPopupNames(), (std::vector<std::string>{"LevelGoalsPopup", "WinPopup"}));
}

// Two chains: Color1 along the top row, Color4 along the middle one, which
// the first leaves in place.
std::vector<std::string> TwoChainBoard()
{
    return {"c0 c0 c0 c1 c2", "c3 c3 c3 c4 c5", "c1 c2 c4 c5 c1"};
}

// GoOn is a pointer to member, so one test body covers both continuing and restarting.
struct AfterVerdictCase
{
    const char* Name;
    int Moves;
    const char* Goals;
    bool Won;
    // What lets the game go on.
    void (GameScreen::*GoOn)();
};

void PrintTo(const AfterVerdictCase& c, std::ostream* out)
{
    *out << c.Name;
}

class AfterVerdictTest : public testing::TestWithParam<AfterVerdictCase>
{
protected:
    GameFixture game;
};

// A chain dragged right after the verdict, before its popup, takes no move
// and clears nothing; the way on unlocks the board again.
TEST_P(AfterVerdictTest, TheBoardTakesNoChainUntilTheGameGoesOn)
{
    const AfterVerdictCase& c = GetParam();
    game.StartLevel(PlayLevel({TwoChainBoard(), c.Moves, c.Goals}));
    auto& moves = game.System<UpdateRemainingMovesUiSystem>();
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    // Stops in the very frame of the verdict. Letting the game settle could run past the popup,
    // and the gap before it is what this test is about.
    for (int frame = 0; frame < 120 && !game.Screen().PlayerWon() && !game.Screen().PlayerLost();
         ++frame)
        game.StepFrames(1);
    ASSERT_EQ(game.Screen().PlayerWon(), c.Won);
    ASSERT_EQ(game.Screen().PlayerLost(), !c.Won);
    const int movesAtVerdict = moves.NumRemainingMoves();
    // Index 5 on a board five tiles wide is column 0 of row 1, the first tile of the Color4 chain.
    const auto middle = game.Board().TileEntities[5];

    game.DragAcross({{0, 1}, {1, 1}, {2, 1}});
    game.StepSeconds(1.0f);

    EXPECT_EQ(moves.NumRemainingMoves(), movesAtVerdict);
    EXPECT_EQ(game.Board().TileEntities[5], middle) << "the chain cleared its tiles";

    // The way on is the verdict popup's button, and the popup goes with it.
    game.CloseAllPopups();
    (game.Screen().*c.GoOn)();
    game.StepFrames(1);
    game.DragAcross({{0, 1}, {1, 1}, {2, 1}});
    ASSERT_TRUE(game.Settle());
    // The chain after going on costs one move, counted from the extra moves after a continue and
    // from the level's own after a restart, such as 4 - 1 = 3.
    const bool continued = c.GoOn == &GameScreen::ContinueGame;
    EXPECT_EQ(moves.NumRemainingMoves(),
              (continued ? game.App().GetConfiguration().NumExtraMoves : c.Moves) - 1);
}

// Out of reach for a single chain of three Color1 tiles, so a level with one move is lost.
const char* const FarGoal = R"({"Type": "CollectTiles", "ColorTileType": "Color6", "Amount": 99})";

// In the winning case the first chain clears exactly the three Color1 tiles asked for, with moves
// still left, so the lock cannot come from running out of them.
INSTANTIATE_TEST_SUITE_P(
    AfterVerdicts, AfterVerdictTest,
    testing::Values(
        AfterVerdictCase{"OutOfMovesThenContinue", 1, FarGoal, false, &GameScreen::ContinueGame},
        AfterVerdictCase{"OutOfMovesThenRestart", 1, FarGoal, false, &GameScreen::RestartGame},
        AfterVerdictCase{"WonThenRestart", 4,
                         R"({"Type": "CollectTiles", "ColorTileType": "Color1", "Amount": 3})",
                         true, &GameScreen::RestartGame}),
    [](const testing::TestParamInfo<AfterVerdictCase>& info) { return info.param.Name; });

} // namespace
} // namespace Quillaby
