#include "game/GameVerdict.h"

#include "board/Play.h"
#include "core/GameplayConstants.h"
#include "core/LevelData.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

namespace Keys = GameplayConstants;

// What the verdict asked of its screen, in order.
class ScreenLog : public GameVerdict::IScreen
{
public:
    void OpenWinPopup() override { Calls.push_back("WinPopup"); }
    void OpenOutOfMovesPopup() override { Calls.push_back("OutOfMovesPopup"); }
    void OpenEndGameAwardPopup() override { Calls.push_back("EndGameAwardPopup"); }
    void BeginEndGameAwardSequence() override { Calls.push_back("Award"); }

    std::vector<std::string> Calls;
};

// A verdict of its own over a running game's play, store and scheduler, on an
// object of the scene; the game's own screen takes no verdict (no cascade ends).
class GameVerdictTest : public testing::Test
{
protected:
    GameVerdictTest()
    {
        game.StartLevel({"c0 c0 c0", "c1 c2 c3"});
        game.StepFrames(2);
        verdict.Attach(game.Scene().CreateObject("Verdict"));
    }

    Play& ThePlay() { return game.App().GetServices().Get<Play>(); }
    int NextLevel() { return game.Prefs().GetInt(Keys::NextLevelPrefKey); }

    GameFixture game;
    ScreenLog screen;
    GameVerdict verdict{screen};
};

struct VerdictCase
{
    const char* Name;
    bool Won;
    bool EndGameAward;
    int MovesLeft;
    std::vector<std::string> Calls;
};

void PrintTo(const VerdictCase& c, std::ostream* out)
{
    *out << c.Name;
}

class VerdictTable : public GameVerdictTest, public testing::WithParamInterface<VerdictCase>
{
};

// Each verdict locks the board at once and opens what follows half a second
// later, never before; only a win moves the stored frontier.
TEST_P(VerdictTable, LocksTheBoardAndOpensWhatFollowsAfterItsDelay)
{
    const VerdictCase& c = GetParam();
    ThePlay().SetMovesLeft(c.MovesLeft);
    LevelData level;
    level.Number = 1;
    level.EndGameAward = c.EndGameAward;

    if (c.Won)
        verdict.Win(level, 30);
    else
        verdict.Lose();

    EXPECT_TRUE(ThePlay().IsInputLocked());
    EXPECT_EQ(verdict.PlayerWon(), c.Won);
    EXPECT_EQ(verdict.PlayerLost(), !c.Won);
    EXPECT_EQ(NextLevel(), c.Won ? 2 : 0);
    game.StepSeconds(Keys::WinPopupDelay - 0.05f);
    EXPECT_TRUE(screen.Calls.empty()) << screen.Calls.front();
    game.StepSeconds(0.1f);
    EXPECT_EQ(screen.Calls, c.Calls);
    game.StepSeconds(2.0f);
    EXPECT_EQ(screen.Calls, c.Calls) << "each opens once";
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, VerdictTable,
    testing::Values(
        VerdictCase{"AWin", true, false, 3, {"WinPopup"}},
        VerdictCase{"AWinWithTheAwardAndMovesLeft", true, true, 1, {"EndGameAwardPopup", "Award"}},
        VerdictCase{"AWinWithTheAwardAndNoMoveLeft", true, true, 0, {"WinPopup"}},
        VerdictCase{"OutOfMovesIsTheOffer", false, false, 0, {"OutOfMovesPopup"}},
        VerdictCase{"OutOfMovesWithTheAwardIsTheOfferToo", false, true, 0, {"OutOfMovesPopup"}}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return info.param.Name; });

TEST_F(GameVerdictTest, ASecondVerdictOfTheSameKindIsIgnoredUntilTheGameGoesOn)
{
    LevelData level;
    level.Number = 1;
    verdict.Lose();
    verdict.Lose();
    game.StepSeconds(1.0f);
    ASSERT_EQ(screen.Calls, (std::vector<std::string>{"OutOfMovesPopup"}));

    verdict.GoOn();
    EXPECT_FALSE(ThePlay().IsInputLocked());
    EXPECT_FALSE(verdict.PlayerLost());
    verdict.Lose();
    verdict.Win(level, 10);
    verdict.Win(level, 10);
    game.StepSeconds(1.0f);
    EXPECT_EQ(screen.Calls,
              (std::vector<std::string>{"OutOfMovesPopup", "OutOfMovesPopup", "WinPopup"}));
}

// A restart stops the old play's steps, the verdict's and any other the play
// started through it (the lose popup's), whichever is still waiting.
TEST_F(GameVerdictTest, StoppingEndsEveryWaitingStepWithoutItsAction)
{
    LevelData level;
    level.Number = 1;
    bool lateStep = false;
    verdict.Win(level, 10);
    verdict.AfterDelay(0.2f, [&lateStep] { lateStep = true; });
    game.StepSeconds(0.1f);

    verdict.Stop();
    game.StepSeconds(1.0f);

    EXPECT_TRUE(screen.Calls.empty()) << screen.Calls.front();
    EXPECT_FALSE(lateStep);
    EXPECT_TRUE(verdict.PlayerWon()) << "stopping leaves the verdict to the restart's GoOn";
}

} // namespace
} // namespace Quillaby
