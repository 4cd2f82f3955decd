/*
 * Drives the game screen without a display and checks the popups around a play: win, lose, out of
 * moves, pause, goals, lives and shop. Most tests start a small level, play the chain along the
 * top row, let the game settle and then press buttons by name. They compare the popup on top, its
 * texts, the stored lives, coins and stars, and whether the board takes input. Parameterized
 * suites repeat one course for several scores, balances or moments. The last tests follow the
 * lives and coins bar and the powerup overlay as they come and go.
 */
#include "core/GameState.h"
#include "core/GameplayConstants.h"
#include "core/ProgressKeys.h"
#include "game/EndGameGoalItem.h"
#include "game/GameScreen.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "game/LevelGoalsPopup.h"
#include "game/LosePopup.h"
#include "game/OutOfMovesPopup.h"
#include "game/PausePopup.h"
#include "game/PowerupButton.h"
#include "game/WinPopup.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "systems/PlayerInputSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"
#include "ui/AnimatedButton.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

namespace Keys = ProgressKeys;

// The top row's chain meets this goal, so a level with it alone is won by the first move.
constexpr const char* ThreeColor1 = R"({"Type": "CollectTiles", "ColorTileType": 0, "Amount": 3})";
// Far more than the few moves of these levels can collect, so the play is never won and runs out
// of moves instead.
constexpr const char* FarColor6 = R"({"Type": "CollectTiles", "ColorTileType": 5, "Amount": 99})";

// The play tests' board with a chain of three Color1 along the top row.
class GamePopups : public testing::Test
{
protected:
    void Start(int moves, const std::string& goals, int number = 1)
    {
        // The star limits are fixed here, so that the star tests can tell from a score how many
        // stars it earns.
        LevelSketch level{TopRowBoard(), moves, goals};
        level.Number = number;
        level.Star1 = 100;
        level.Star2 = 200;
        level.Star3 = 300;
        game.StartLevel(PlayLevel(level));
    }

    void PlayTopChain() { game.DragAcross({{0, 0}, {1, 0}, {2, 0}}); }

    // Presses the button and waits out its action delay and its block.
    void Press(const std::string& name)
    {
        // A failed assertion leaves only this helper; the calling test goes on and fails at its
        // own checks. Tests that must look before the block is over call game.Press themselves.
        ASSERT_TRUE(game.Press(name)) << name;
        game.StepSeconds(AnimatedButton::BlockSeconds);
    }

    Popup* Top() { return game.Screen().TopPopup(); }
    // Gives an empty name without a popup, so a comparison fails with a readable text rather than
    // on a null pointer.
    std::string TopName()
    {
        Popup* top = Top();
        return top ? top->ClassName() : "";
    }
    int Moves() { return game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(); }
    int Lives() { return game.Prefs().GetInt(Keys::NumLives); }

    GameFixture game;
};

// An empty StoredStars or StoredScore writes no key before the play, and an empty StarsAfter
// expects that there is still none after it.
struct StarsCase
{
    const char* Name;
    std::optional<int> StoredStars;
    std::optional<int> StoredScore;
    int Score;
    int Shown;
    std::optional<int> StarsAfter;
    int ScoreAfter;
};

class WinStars : public GamePopups, public testing::WithParamInterface<StarsCase>
{
};

// Level 4 with stars at 100, 200 and 300: the popup shows the stars of this
// play, the store keeps the best stars and the best score.
TEST_P(WinStars, ShowTheStarsOfThePlayAndKeepTheBest)
{
    const StarsCase& c = GetParam();
    // Written before the level starts, as the record of an earlier play.
    if (c.StoredStars)
        game.Prefs().SetInt(Keys::LevelStars(4), *c.StoredStars);
    if (c.StoredScore)
        game.Prefs().SetInt(Keys::LevelScore(4), *c.StoredScore);
    Start(5, ThreeColor1, 4);
    PlayTopChain();
    // Steps only as far as the verdict and does not settle, because the score has to be replaced
    // before the win popup reads it.
    for (int frame = 0; frame < 120 && !game.Screen().PlayerWon(); ++frame)
        game.StepFrames(1);
    ASSERT_TRUE(game.Screen().PlayerWon());
    // The chain's own score is overwritten, so each case can pick its number of stars freely.
    game.Screen().GetGameState()->Score = c.Score;
    ASSERT_TRUE(game.Settle());

    auto* popup = dynamic_cast<WinPopup*>(Top());
    ASSERT_NE(popup, nullptr);
    int lit = 0;
    // A star counts as lit when its sprite is not the disabled one. All three stay active, while
    // the particles run only behind the lit ones.
    for (std::size_t i = 0; i < popup->stars.size(); ++i)
    {
        const bool on = popup->stars[i]->Sprite != popup->disabledStarSprite;
        lit += on ? 1 : 0;
        EXPECT_TRUE(popup->stars[i]->GetGameObject().ActiveInHierarchy()) << "star " << i;
        EXPECT_EQ(popup->starParticles[i]->GetGameObject().ActiveInHierarchy(), on) << "star " << i;
    }
    EXPECT_EQ(lit, c.Shown);
    // A play without a star must leave the key out altogether, which a read with default 0 alone
    // could not tell from a stored 0.
    EXPECT_EQ(game.Prefs().HasKey(Keys::LevelStars(4)), c.StarsAfter.has_value());
    EXPECT_EQ(game.Prefs().GetInt(Keys::LevelStars(4)), c.StarsAfter.value_or(0));
    EXPECT_EQ(game.Prefs().GetInt(Keys::LevelScore(4)), c.ScoreAfter);
    EXPECT_EQ(
        game.OpenedPopups().back().Texts,
        (std::vector<std::string>{"Level complete!", "Score", std::to_string(c.Score), "Replay",
                                  "Map", "Stars earned: " + std::to_string(c.Shown) + " of 3",
                                  "Best score: " + std::to_string(c.ScoreAfter)}))
        << "the best score is the stored one, this play's when it beat it";
}

// In the first case 250 reaches 100 and 200 but not 300: two stars are shown, while the stored 3
// stars and 400 points stay. In the last one a score of exactly 200 earns the second star, so the
// limits are inclusive. Stars and score are kept separately, as that case raises the stars and
// leaves the better score of 500.
INSTANTIATE_TEST_SUITE_P(
    Level4, WinStars,
    testing::Values(StarsCase{"TwoStarsUnderThreeStored", 3, 400, 250, 2, 3, 400},
                    StarsCase{"ThreeStarsOverOne", 1, 300, 350, 3, 3, 350},
                    StarsCase{"BelowTheFirstStarStillKeepsABestScore", {}, {}, 50, 0, {}, 50},
                    StarsCase{"OneStarUnderTwoStored", 2, {}, 150, 1, 2, 150},
                    StarsCase{"TwoStarsOverOne", 1, 500, 200, 2, 2, 500}),
    [](const testing::TestParamInfo<StarsCase>& info) { return info.param.Name; });

// Short is the number of coins missing from the price.
struct CoinsCase
{
    const char* Name;
    int Short;
    bool Bought;
};

class OutOfMovesBuy : public GamePopups, public testing::WithParamInterface<CoinsCase>
{
};

TEST_P(OutOfMovesBuy, ExtraMovesCostTheirPriceOrSendThePlayerToTheShop)
{
    const GameConfiguration& config = game.App().GetConfiguration();
    const int coins = config.ExtraMovesCost - GetParam().Short;
    game.Prefs().SetInt(Keys::NumCoins, coins);
    // The only move goes into the chain and the goal stays open, which brings up the offer.
    Start(1, FarColor6);
    PlayTopChain();
    ASSERT_TRUE(game.Settle());
    ASSERT_EQ(TopName(), "OutOfMovesPopup");
    // The texts spell out the amounts, while the checks below read them from the configuration; a
    // change to the extra moves or their price has to be made here too.
    EXPECT_EQ(
        game.OpenedPopups().back().Texts,
        (std::vector<std::string>{"Out of moves", "+ 5", "Add 5 moves to continue?",
                                  "Still to collect:", "99 left", "100", "100", "Buy", "Quit"}));

    Press("Buy");
    ASSERT_TRUE(game.Settle());

    if (GetParam().Bought)
    {
        // The balance was exactly the price, so the purchase leaves nothing.
        EXPECT_EQ(game.Prefs().GetInt(Keys::NumCoins), 0);
        EXPECT_FALSE(game.Screen().HasOpenPopups());
        EXPECT_EQ(Moves(), config.NumExtraMoves);
        EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked());
        // An unlocked flag alone does not prove the board plays, so a real chain has to cost one
        // of the new moves.
        game.DragAcross({{2, 1}, {1, 2}, {0, 3}});
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(Moves(), config.NumExtraMoves - 1) << "the board plays again";
    }
    else
    {
        // A refused purchase must take no coins and give no moves.
        EXPECT_EQ(game.Prefs().GetInt(Keys::NumCoins), coins);
        EXPECT_EQ(TopName(), "BuyCoinsPopup");
        EXPECT_EQ(game.Screen().CurrentPopups.size(), 2u) << "the out-of-moves popup stays below";
        EXPECT_EQ(Moves(), 0);
    }
}

// The two cases lie on both sides of the limit: a balance equal to the price buys, one coin less
// does not.
INSTANTIATE_TEST_SUITE_P(Coins, OutOfMovesBuy,
                         testing::Values(CoinsCase{"ExactlyThePrice", 0, true},
                                         CoinsCase{"OneCoinShort", 1, false}),
                         [](const testing::TestParamInfo<CoinsCase>& info)
                         { return info.param.Name; });

// Three goals, the first met by the only move: the offer lists the two still
// open with what is left of each, the lose popup all three.
TEST_F(GamePopups, TheOfferAndTheLossSayHowManyOfEachGoalAreLeft)
{
    Start(1, std::string(ThreeColor1) + ", " + FarColor6 +
                 R"(, {"Type": "CollectTiles", "ColorTileType": 2, "Amount": 1})");
    PlayTopChain();
    ASSERT_TRUE(game.Settle());
    ASSERT_EQ(TopName(), "OutOfMovesPopup");
    // Collects the text of the "Left" label from each goal in the group, in the order shown.
    const auto lefts = [](const Platform::GameObject& row)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < row.ChildCount(); ++i)
            texts.push_back(
                row.Child(i).Find("Left")->GetComponent<Platform::Gui::Label>()->Text());
        return texts;
    };
    const auto* offer = dynamic_cast<OutOfMovesPopup*>(Top());
    ASSERT_NE(offer, nullptr);
    // The met goal has no entry at all here, while the lose popup below keeps its place with an
    // empty text.
    EXPECT_EQ(lefts(*offer->goalGroup), (std::vector<std::string>{"99 left", "1 left"}));

    ASSERT_TRUE(game.Press("Quit"));
    // The button acts after its delay and the lose popup waits for its own; the last tenth gives
    // it time to open.
    game.StepSeconds(AnimatedButton::ActionDelay + GameplayConstants::LosePopupDelay + 0.1f);
    const auto* lost = dynamic_cast<LosePopup*>(Top());
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lefts(*lost->goalGroup), (std::vector<std::string>{"", "99 left", "1 left"}));
}

TEST_F(GamePopups, QuittingOutOfMovesOpensTheLosePopupHalfASecondLaterAndCostsNoLife)
{
    Start(1, std::string(ThreeColor1) + ", " + FarColor6);
    PlayTopChain();
    ASSERT_TRUE(game.Settle());
    // Read with the offer already open, so the comparison below measures the quitting alone.
    const int lives = Lives();
    ASSERT_TRUE(game.Press("Quit"));
    // Together with the next step this brackets the half second: at 0.45 there is no popup yet, at
    // 0.55 there is.
    game.StepSeconds(AnimatedButton::ActionDelay + 0.45f);
    EXPECT_FALSE(game.Screen().HasOpenPopups()) << "the lose popup waits its half second";
    game.StepSeconds(0.1f);
    auto* popup = dynamic_cast<LosePopup*>(Top());
    ASSERT_NE(popup, nullptr);

    // Every goal shows one of the two marks: the collected Color1 has the tick, the Color6 goal
    // the cross.
    std::vector<bool> ticks, crosses;
    for (int i = 0; i < popup->goalGroup->ChildCount(); ++i)
    {
        const Platform::GameObject& item = popup->goalGroup->Child(i);
        ticks.push_back(item.Find("Picture/Tick")->GetComponent<Platform::Gui::Image>()->Enabled());
        crosses.push_back(
            item.Find("Picture/Cross")->GetComponent<Platform::Gui::Image>()->Enabled());
    }
    EXPECT_EQ(ticks, (std::vector<bool>{true, false}));
    EXPECT_EQ(crosses, (std::vector<bool>{false, true}));
    EXPECT_EQ(Lives(), lives);
    ASSERT_TRUE(game.Settle());
    // The met goal adds no text of its own, so "99 left" is the only amount, and 30 is the score
    // of the single chain.
    EXPECT_EQ(
        game.OpenedPopups().back().Texts,
        (std::vector<std::string>{"Level failed", "Score", "30", "99 left", "Replay", "Map"}));
}

TEST_F(GamePopups, AConfirmedRestartFromPauseTakesALifeRestartsAndUnlocks)
{
    Start(3, FarColor6);
    // One chain first, so that moves and score differ from a fresh level and the restart can be
    // seen in both.
    PlayTopChain();
    ASSERT_TRUE(game.Settle());
    const int lives = Lives();
    Press("Pause");
    ASSERT_EQ(TopName(), "PausePopup");
    // An open pause must keep drags from reaching the board.
    EXPECT_TRUE(game.System<PlayerInputSystem>().IsInputLocked());
    Press("Restart");
    ASSERT_EQ(TopName(), "ConfirmationPopup");
    EXPECT_EQ(game.OpenedPopups().back().Texts,
              (std::vector<std::string>{"Restart game",
                                        "Do you really want to restart the game? (You will lose "
                                        "a life)",
                                        "Yes", "No"}));

    Press("Accept");
    ASSERT_TRUE(game.Settle());

    EXPECT_EQ(Lives(), lives - 1);
    // Back to the full three moves; without the restart there would be two.
    EXPECT_EQ(Moves(), 3);
    EXPECT_EQ(game.Screen().GetGameState()->Score, 0);
    EXPECT_FALSE(game.Screen().HasOpenPopups());
    EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked());
}

TEST_F(GamePopups, DecliningTheRestartTakesNoLifeAndRestartsNothing)
{
    Start(3, FarColor6);
    PlayTopChain();
    ASSERT_TRUE(game.Settle());
    // Declining has to leave this count and the two remaining moves untouched.
    const int lives = Lives();
    Press("Pause");
    Press("Restart");
    Press("Cancel");
    ASSERT_TRUE(game.Settle());

    EXPECT_EQ(Lives(), lives);
    EXPECT_EQ(Moves(), 2);
    // The confirmation lay on top of the pause popup, so closing it brings the pause back and the
    // board stays covered until "Continue".
    EXPECT_EQ(TopName(), "PausePopup");
    Press("Continue");
    EXPECT_FALSE(game.Screen().HasOpenPopups());
    EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked());
}

TEST_F(GamePopups, AConfirmedQuitTakesALifeAndLeavesForTheMap)
{
    Start(3, FarColor6);
    // No chain is played here: quitting costs a life even with all the moves left.
    const int lives = Lives();
    Press("Pause");
    Press("Quit");
    EXPECT_EQ(game.OpenedPopups().back().Texts,
              (std::vector<std::string>{"Quit game",
                                        "Do you really want to quit the game? (You will lose a "
                                        "life)",
                                        "Yes", "No"}));
    Press("Accept");
    game.StepSeconds(2.0f);

    // The lives come from the stored progress, which can still be read after the game scene is
    // gone.
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_EQ(game.Scene().FindObjectOfType<GameScreen>(), nullptr) << "the game scene is left";
}

TEST_F(GamePopups, TheMusicButtonTwiceWritesZeroThenOne)
{
    // Set beforehand, so the first press has to turn the music off and the second on again.
    game.Prefs().SetInt(Keys::MusicEnabled, 1);
    Start(3, FarColor6);
    Press("Pause");
    Press("Music");
    EXPECT_EQ(game.Prefs().GetInt(Keys::MusicEnabled), 0);
    Press("Music");
    EXPECT_EQ(game.Prefs().GetInt(Keys::MusicEnabled), 1);
}

TEST_F(GamePopups, ReplayWithoutALifeOpensTheLivesPopupAndRestartsNothing)
{
    Start(5, ThreeColor1);
    PlayTopChain();
    ASSERT_TRUE(game.Settle());
    ASSERT_EQ(TopName(), "WinPopup");
    // Emptied only after the win, so nothing but the replay meets the missing life.
    game.Prefs().SetInt(Keys::NumLives, 0);
    const int score = game.Screen().GetGameState()->Score;

    Press("Replay");
    ASSERT_TRUE(game.Settle());

    EXPECT_EQ(TopName(), "BuyLivesPopup");
    EXPECT_EQ(game.Screen().CurrentPopups.size(), 2u) << "the win popup stays below";
    EXPECT_EQ(game.Screen().GetGameState()->Score, score);
    // Five moves less the winning chain; a restart would have put the counter back to five and the
    // score to zero.
    EXPECT_EQ(Moves(), 4);
}

TEST_F(GamePopups, ReplayWithALifeRestartsWithoutTakingIt)
{
    Start(5, ThreeColor1);
    PlayTopChain();
    ASSERT_TRUE(game.Settle());
    // Compared after the replay: a life has to be there, but starting again after a win does not
    // use it up.
    const int lives = Lives();

    Press("Replay");
    ASSERT_TRUE(game.Settle());

    EXPECT_FALSE(game.Screen().HasOpenPopups());
    EXPECT_EQ(Lives(), lives);
    EXPECT_EQ(Moves(), 5);
    // The verdict of the old play has to be cleared, or the new one would start as already won.
    EXPECT_FALSE(game.Screen().PlayerWon());
}

// The stored colour order puts Color4 at position 1 of the level's colours.
TEST(LevelGoalsPopupTest, ShowsFullAmountsAndTheStoredRandomColourThenTakesTheOrderOut)
{
    HeadlessGame::Options options;
    // Keeps the popup that this test is about open after the level starts.
    options.KeepLevelGoalsPopup = true;
    GameFixture game(options);
    // Position 1 holds 3, and colours count from 0, so the goal with RandomColorTileType 1 has to
    // show Color4.
    const int order[] = {0, 3, 1, 2, 4, 5};
    game.SetColorOrder(order);
    game.StartLevel(
        PlayLevel({TopRowBoard(), 9,
                   R"({"Type": "CollectTiles", "ColorTileType": 2, "Amount": 12}, )"
                   R"({"Type": "CollectRandomTiles", "RandomColorTileType": 1, "Amount": 7})"}));
    game.StepFrames(1);

    const Popup* top = game.Screen().TopPopup();
    ASSERT_NE(top, nullptr);
    ASSERT_STREQ(top->ClassName(), "LevelGoalsPopup");
    const Platform::GameObject& group = *top->GetGameObject().Find("GoalGroup");
    ASSERT_EQ(group.ChildCount(), 2);
    const auto icon = [&group](int i)
    { return group.Child(i).Find("Icon")->GetComponent<Platform::Gui::Image>()->Sprite; };
    const auto* pools = game.Screen().GetGoalsWidget();
    // Compared with the goal widget on the screen, so the popup and the play have to agree on the
    // same colour. The check for null below rules out that they match because both lack a picture.
    EXPECT_EQ(icon(1), pools->Widgets()[1]->IconImage()->Sprite) << "the board's Color4";
    EXPECT_NE(icon(1), nullptr);
    EXPECT_EQ(game.OpenedPopups().front().Texts,
              (std::vector<std::string>{"Goals", "12", "7", "Collect them all!"}));
    // The stored order is used up by the level; left in place, it could decide the colours of a
    // later one.
    EXPECT_FALSE(game.Prefs().HasKey(Keys::NumAvailableColors));
    EXPECT_FALSE(game.Prefs().HasKey(Keys::AvailableColors(1)));

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(game.Screen().GetGoalsWidget()->Widgets()[0]->Goal()->Amount(), 12)
        << "no chain while the goals are shown";
    game.StepSeconds(LevelGoalsPopup::LifeSeconds);
    EXPECT_FALSE(game.Screen().HasOpenPopups()) << "it closes itself";
}

// The pause opened while the chain's tiles still fall: continue leaves the
// board locked, and the end of the fall unlocks it.
TEST_F(GamePopups, ContinueGivesTheBoardBackTheLockItHad)
{
    // With four moves left and the goal far off, the only lock at the end of the fall is the one
    // this test follows.
    Start(5, FarColor6);
    PlayTopChain();
    auto& input = game.System<PlayerInputSystem>();
    // Makes sure the pause really opens during the fall; otherwise the test would prove nothing.
    ASSERT_TRUE(input.IsInputLocked());
    // Called directly, because pressing the button by name waits out its block, and the tiles
    // could land in that time.
    game.Screen().OnSettingsButtonPressed();
    // Two frames let the popup open and still leave the tiles in the air.
    game.StepFrames(2);
    auto* pause = dynamic_cast<PausePopup*>(Top());
    ASSERT_NE(pause, nullptr);

    // The handler is called without the button's delay, so the lock can be checked before another
    // frame runs.
    pause->OnContinueButtonPressed();

    EXPECT_TRUE(input.IsInputLocked()) << "the tiles are still falling";
    ASSERT_TRUE(game.Settle());
    EXPECT_FALSE(input.IsInputLocked());
}

struct ControlsCase
{
    // Becomes part of the test's name, so it has to be unique within the suite and made of
    // letters, digits or underscores.
    const char* Name;
    // Brings the play to the moment the controls are tried.
    void (*Reach)(GameFixture& game);
};

class PlayControls : public GamePopups, public testing::WithParamInterface<ControlsCase>
{
};

// The pause button and the exit do nothing: no pause popup, no life taken,
// the scene stays.
TEST_P(PlayControls, DoNothingOutsideThePlay)
{
    LevelSketch level{TopRowBoard(), 5, ThreeColor1};
    // With the award on, the moves left after the win start the end sequence that one of the cases
    // needs.
    level.EndGameAward = true;
    HeadlessGame::Options options;
    options.KeepLevelGoalsPopup = true;
    // The options have to be given when the fixture is built, so this test plays in its own and
    // leaves the inherited game alone.
    GameFixture local(options);
    local.StartLevel(PlayLevel(level));
    GetParam().Reach(local);
    // Read after the moment is reached, so only the two calls below can change it.
    const int lives = local.Prefs().GetInt(Keys::NumLives);

    local.Screen().OnSettingsButtonPressed();
    local.Screen().ExitGame();
    local.StepSeconds(0.3f);

    const auto opened = local.OpenedPopupNames();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "PausePopup"), 0);
    EXPECT_EQ(local.Prefs().GetInt(Keys::NumLives), lives);
    EXPECT_NE(local.Scene().FindObjectOfType<GameScreen>(), nullptr);
}

void WhileTheGoalsShow(GameFixture& game)
{
    game.StepFrames(1);
    // A failed assertion here only returns to the test, which then still runs its own checks.
    ASSERT_TRUE(game.Screen().HasOpenPopups());
}

// Waits until the goals popup has closed and been removed, since no chain is taken before that,
// then plays the winning chain and stops at the verdict.
void WinNow(GameFixture& game)
{
    game.StepSeconds(LevelGoalsPopup::LifeSeconds + Popup::DestroyDelay);
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    for (int frame = 0; frame < 120 && !game.Screen().PlayerWon(); ++frame)
        game.StepFrames(1);
}

void BetweenTheVerdictAndItsPopup(GameFixture& game)
{
    // Stops right at the verdict, before the first popup of the end sequence has had time to open.
    WinNow(game);
    ASSERT_TRUE(game.Screen().PlayerWon());
    ASSERT_FALSE(game.Screen().HasOpenPopups());
}

void DuringTheAward(GameFixture& game)
{
    WinNow(game);
    // After 2.2 seconds the award popup has come and gone, and the sequence is still running, so
    // no open popup explains why the controls do nothing.
    game.StepSeconds(2.2f);
    ASSERT_TRUE(game.Screen().IsPlayingEndGameSequence());
    ASSERT_FALSE(game.Screen().HasOpenPopups()) << "the award popup has gone";
}

INSTANTIATE_TEST_SUITE_P(Moments, PlayControls,
                         testing::Values(ControlsCase{"WhileAPopupIsOpen", WhileTheGoalsShow},
                                         ControlsCase{"BetweenTheVerdictAndItsPopup",
                                                      BetweenTheVerdictAndItsPopup},
                                         ControlsCase{"DuringTheAward", DuringTheAward}),
                         [](const testing::TestParamInfo<ControlsCase>& info)
                         { return info.param.Name; });

// Moves and Goals decide the verdict: five moves with the near goal win, one move with the far
// goal loses.
struct PendingCase
{
    const char* Name;
    int Moves;
    const char* Goals;
    // The popup whose step is pending when the play restarts.
    const char* Pending;
};

class RestartPending : public GamePopups, public testing::WithParamInterface<PendingCase>
{
};

TEST_P(RestartPending, ARestartEndsThePopupStepsOfTheOldPlay)
{
    const PendingCase& c = GetParam();
    Start(c.Moves, c.Goals);
    PlayTopChain();
    // Stops at either verdict, while the popup that follows from it is still waiting.
    for (int frame = 0; frame < 120 && !game.Screen().PlayerWon() && !game.Screen().PlayerLost();
         ++frame)
        game.StepFrames(1);
    // A loss first brings the offer of extra moves. Only quitting it starts the wait for the lose
    // popup, and 0.1 seconds into that half second the popup has not opened yet.
    if (game.Screen().PlayerLost())
    {
        ASSERT_TRUE(game.Settle());
        ASSERT_TRUE(game.Press("Quit"));
        game.StepSeconds(AnimatedButton::ActionDelay + 0.1f);
    }
    // If the popup were already open, the restart would come too late to show that a waiting step
    // is dropped.
    ASSERT_FALSE(game.Screen().HasOpenPopups());

    game.Screen().RestartGame();
    // Longer than the half second the lose popup waits, so a step that survived the restart would
    // have opened it by now.
    game.StepSeconds(1.0f);

    // Looks at every popup opened so far and not only at those still open, so one that opened and
    // closed again would be found too.
    const auto opened = game.OpenedPopupNames();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), std::string(c.Pending)), 0);
    EXPECT_FALSE(game.Screen().HasOpenPopups());
    EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked());
}

INSTANTIATE_TEST_SUITE_P(Steps, RestartPending,
                         testing::Values(PendingCase{"TheWinPopup", 5, ThreeColor1, "WinPopup"},
                                         PendingCase{"TheLosePopup", 1, FarColor6, "LosePopup"}),
                         [](const testing::TestParamInfo<PendingCase>& info)
                         { return info.param.Name; });

TEST_F(GamePopups, TheTopCanvasShowsWhileTheOutOfMovesPopupIsOpen)
{
    Start(1, FarColor6);
    const Platform::GameObject* top = game.Scene().Find("TopCanvas");
    ASSERT_NE(top, nullptr);
    // The bar is hidden during normal play, which makes the change below visible.
    EXPECT_FALSE(top->ActiveSelf());
    PlayTopChain();
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(top->ActiveSelf());
    Press("Quit");
    EXPECT_FALSE(top->ActiveSelf());
}

// Every way on from the out-of-moves popup takes the lives and coins bar
// away with it, so it never stays over the HUD.
TEST_F(GamePopups, TheTopCanvasGoesWhenTheGameGoesOnOrRestarts)
{
    // Pointers to the screen's own methods, so each way on is tried without the button that
    // usually leads there.
    const std::pair<const char*, void (GameScreen::*)()> ways[] = {
        {"extra moves bought", &GameScreen::ContinueGame},
        {"a restart", &GameScreen::OnGameRestarted},
    };
    for (const auto& [name, goOn] : ways)
    {
        SCOPED_TRACE(name);
        Start(1, FarColor6);
        // Looked up after each start, so the pointer belongs to the scene of this round.
        const Platform::GameObject* top = game.Scene().Find("TopCanvas");
        PlayTopChain();
        ASSERT_TRUE(game.Settle());
        ASSERT_TRUE(top->ActiveSelf());

        // Closed first, as both ways are taken with the popup already dismissed.
        game.CloseAllPopups();
        (game.Screen().*goOn)();
        game.StepSeconds(1.0f);

        EXPECT_FALSE(top->ActiveSelf());
    }
}

// The balance shows beside a price, and steps aside for the coin shop, whose
// first pack it would cover.
TEST_F(GamePopups, TheTopCanvasShowsOverThePurchasePopupAndStepsAsideForTheShop)
{
    Start(1, FarColor6);
    const Platform::GameObject* top = game.Scene().Find("TopCanvas");
    // The purchase popup is opened for a certain powerup, so the test passes it the button of the
    // bomb.
    auto* bomb =
        game.Scene().Find("PowerupsCanvas/BuyPowerupsWidget/Bomb")->GetComponent<PowerupButton>();
    game.Screen().OpenBuyPowerupsPopup(*bomb);
    game.StepSeconds(0.5f);
    EXPECT_TRUE(top->ActiveSelf()) << "over the purchase popup";
    // Closing has to hide the bar again, so that its later showing is due to the out-of-moves
    // popup.
    game.CloseAllPopups();
    game.StepSeconds(0.5f);
    EXPECT_FALSE(top->ActiveSelf()) << "gone with it";

    PlayTopChain();
    ASSERT_TRUE(game.Settle());
    ASSERT_TRUE(top->ActiveSelf()) << "over the out-of-moves popup";
    // The shop opens on top of the out-of-moves popup, which stays below it.
    game.Screen().OpenCoinsPopup();
    game.StepSeconds(0.5f);
    EXPECT_FALSE(top->ActiveSelf()) << "aside while the shop is open";
    // Closes the shop alone; the popup beneath becomes the top one again and the bar has to return
    // with it.
    game.Screen().TopPopup()->Close();
    game.StepSeconds(0.5f);
    EXPECT_TRUE(top->ActiveSelf()) << "back over the out-of-moves popup";
}

TEST_F(GamePopups, ThePowerupOverlayFadesInWithItsHintAndOutAgain)
{
    Start(5, FarColor6);
    Platform::GameObject* overlay = game.Scene().Find("PowerupCanvas");
    ASSERT_NE(overlay, nullptr);
    // The backdrop and the hint carry separate opacities, so both have to be checked.
    const auto* dim = overlay->Find("Dim")->GetComponent<Platform::Gui::CanvasGroup>();
    const auto* hint = overlay->Find("Hint")->GetComponent<Platform::Gui::Label>();
    EXPECT_FALSE(overlay->ActiveSelf());

    game.Screen().EnablePowerupOverlay();
    game.Screen().SetPowerupText("Select a tile");
    // Long enough for the fade in to end, so both values have to be at 1.
    game.StepSeconds(0.45f);
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_NEAR(dim->Alpha, 1.0f, 1e-3f);
    EXPECT_NEAR(hint->Opacity, 1.0f, 1e-3f);
    EXPECT_EQ(hint->Text(), "Select a tile");

    game.Screen().DisablePowerupOverlay();
    // The fade out is looked at twice: after 0.2 seconds the overlay must still be active, and
    // after 0.35 in all it must be gone. Switching it off at once would cut the fade short.
    game.StepSeconds(0.2f);
    EXPECT_TRUE(overlay->ActiveSelf()) << "still fading";
    game.StepSeconds(0.15f);
    EXPECT_FALSE(overlay->ActiveSelf());
    // The backdrop has to end at 0 and not merely be hidden with its parent, so the next fade
    // starts from nothing.
    EXPECT_NEAR(dim->Alpha, 0.0f, 1e-3f);
}

} // namespace
} // namespace Quillaby
