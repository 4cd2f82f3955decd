#include "core/GameplayConstants.h"
#include "core/events/GravityFinishedEvent.h"
#include "core/events/MatchHappenedEvent.h"
#include "game/GameScreen.h"
#include "game/GameState.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "game/PlayLevel.h"
#include "game/ScoreWidget.h"
#include "game/StarWidget.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Scene.h"
#include "pools/TilePools.h"
#include "support/GameFixture.h"
#include "systems/UpdateRemainingMovesUiSystem.h"
#include "systems/UpdateScoreSystem.h"

#include <gtest/gtest.h>
#include <optional>

namespace Quillaby
{
namespace
{

namespace Keys = GameplayConstants;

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
    LevelSketch level{TopRowBoard(), 5, ""};
    level.Number = c.Won;
    game.StartLevel(PlayLevel(level));

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(game.Settle());

    ASSERT_TRUE(game.Screen().PlayerWon());
    EXPECT_EQ(game.Prefs().GetInt(Keys::NextLevelPrefKey), c.NextLevelAfter);
    EXPECT_EQ(game.Prefs().GetInt(Keys::UnlockedNextLevelPrefKey), c.Unlocked);
}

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
        const int order[] = {3, 0, 1, 2, 4, 5};
        game.SetColorOrder(order);
        game.StartLevel(
            PlayLevel({TopRowBoard(), moves,
                       R"({"Type": "CollectTiles", "ColorTileType": 0, "Amount": 20}, )"
                       R"({"Type": "CollectRandomTiles", "RandomColorTileType": 1, "Amount": 20}, )"
                       R"({"Type": "CollectSlots", "SlotType": 1, "Amount": 2})"}));
    }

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
        ASSERT_TRUE(game.Settle());
    }

    GameFixture game;
};

TEST_F(GameScreenVerdictTest, ARestartReturnsTheWholePlayToItsStart)
{
    Start(4);
    const ColorTileType randomColor = game.Screen().GetGoalsWidget()->Widgets()[1]->ResolvedColor();
    EXPECT_EQ(randomColor, ColorTileType::Color1) << "position 1 of the stored colour order";
    PlayFiveColor1();
    ASSERT_EQ(Amounts(), (std::vector<int>{15, 15, 2}));
    ASSERT_TRUE(FirstStarLit());

    game.Screen().RestartGame();
    game.StepFrames(2);

    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(game.Screen().GetGameState()->Score, 0);
    EXPECT_FALSE(FirstStarLit());
    EXPECT_EQ(Amounts(), (std::vector<int>{20, 20, 2}));
    EXPECT_EQ(Moves(), 4);
    EXPECT_EQ(game.Screen().GetGoalsWidget()->Widgets()[1]->ResolvedColor(), randomColor);
    const TilePools* pools = game.Scene().FindObjectOfType<TilePools>();
    EXPECT_EQ(pools->RandomizedColors().front(), ColorTileType::Color4) << "the order stays";
}

TEST_F(GameScreenVerdictTest, ContinuingGivesTheExtraMovesAndKeepsTheScore)
{
    Start(1);
    PlayFiveColor1();
    ASSERT_TRUE(game.Screen().PlayerLost());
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
        game.World().CreateEntity(MatchHappenedEvent{});
        game.StepFrames(1);
    }
    game.World().CreateEntity(GravityFinishedEvent{});
    game.StepSeconds(0.55f);
    EXPECT_TRUE(game.Screen().PlayerLost());
    EXPECT_EQ(game.Screen().DuePopups(),
              (std::vector<std::string>{"Popups/OutOfMovesPopup", "Popups/OutOfMovesPopup"}));
}

} // namespace
} // namespace Quillaby
