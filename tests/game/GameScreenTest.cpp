/*
 * Loads whole levels through a GameFixture and checks what the screen leaves behind: the level it
 * chose, the systems it switched, the tiles on the board and the state of the turn. Options, prefs
 * and level files are set before the load, since the load is what reads them. Several tests then
 * start, restart or tear down the game in the same fixture, so anything carried over from the
 * earlier play shows up in the later checks.
 */
#include "game/GameScreen.h"

#include "board/Play.h"
#include "core/components/TileData.h"
#include "platform/ecs/World.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "systems/GameProgressionSystem.h"
#include "systems/GameSystems.h"
#include "systems/LevelCreationSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using testing::Each;

// Builds a level of two identical rows, to match the fixed Height of 2. Colours wrap at four to
// stay within AvailableColors: width 5 gives "c0 c1 c2 c3 c0".
std::string Level(int number, int width)
{
    std::string row = "c0";
    for (int x = 1; x < width; ++x)
        row += " c" + std::to_string(x % 4);
    return "{\"Number\": " + std::to_string(number) + ", \"Width\": " + std::to_string(width) +
           R"(, "Height": 2, "Moves": 7, "Star3Score": 9, "AvailableColors": [0, 1, 2, 3],
           "Grid": [")" +
           row + "\", \"" + row + "\"]}";
}

// LastSelected left empty means the pref is never written, a different case from a stored 0.
struct LevelChoiceCase
{
    const char* Name;
    bool ComingFromMap;
    std::optional<int> LastSelected;
    int Expected;
};

class GameScreenLevelChoice : public testing::TestWithParam<LevelChoiceCase>
{
};

TEST_P(GameScreenLevelChoice, PlaysTheMapsChoiceOrItsOwnLevel)
{
    GameFixture::Options options;
    options.LevelNumber = 2;
    GameFixture game(options);
    // The two levels differ in width, 3 against 5, so the board itself proves which one was built,
    // not just the number the screen reports.
    game.WriteLevel(2, Level(2, 3));
    game.WriteLevel(7, Level(7, 5));
    game.World().GetSystem<GameProgressionSystem>().IsPlayerComingFromLevelScreen =
        GetParam().ComingFromMap;
    if (GetParam().LastSelected)
        game.Prefs().SetInt("last_selected_level", *GetParam().LastSelected);

    game.LoadGameScene();

    EXPECT_EQ(game.Screen().GetLevelData().Number, GetParam().Expected);
    EXPECT_EQ(game.Board().Width, GetParam().Expected == 7 ? 5 : 3);
    // The flag counts for one load: it must read false even in the cases that set it, or the next
    // load would again follow the map.
    EXPECT_FALSE(game.World().GetSystem<GameProgressionSystem>().IsPlayerComingFromLevelScreen);
}

// Only the flag together with a stored non-zero level yields 7. A missing key or a 0 falls back to
// level 2, and without the flag the stored 7 is ignored.
INSTANTIATE_TEST_SUITE_P(Entry, GameScreenLevelChoice,
                         testing::Values(LevelChoiceCase{"FromMap", true, 7, 7},
                                         LevelChoiceCase{"FromMapWithoutKey", true, std::nullopt,
                                                         2},
                                         LevelChoiceCase{"FromMapWithZero", true, 0, 2},
                                         LevelChoiceCase{"NotFromMap", false, 7, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

std::vector<bool> SwitchedSystems(GameFixture& game)
{
    std::vector<bool> flags;
    // ForEach hands over one value per row only for its type, which selects the system to look up;
    // the flags come out in row order.
    GameSystems::ForEach(
        [&]<class Row>(Row)
        { flags.push_back(game.World().GetSystem<typename Row::Type>().Enabled); });
    return flags;
}

TEST(GameScreen, SwitchesTheBoardSystemsOnAtStartAndOffWhenItGoes)
{
    GameFixture game;
    EXPECT_THAT(SwitchedSystems(game), Each(false));

    game.StartLevel({"c0 c1 c2", "c3 c0 c1"});
    EXPECT_THAT(SwitchedSystems(game), Each(true));
    // Every listed system was just seen enabled, so this one, still off during play, is not among
    // the rows.
    EXPECT_FALSE(game.World().GetSystem<GameProgressionSystem>().Enabled);

    game.Screen().DisableGameSystems();
    EXPECT_THAT(SwitchedSystems(game), Each(false));

    // Switched on again first, so that the off state checked below can only come from the screen's
    // removal.
    game.Screen().EnableGameSystems();
    game.Scene().Destroy(*game.Scene().Find(GameScreen::ObjectName));
    game.StepFrames(1);
    EXPECT_THAT(SwitchedSystems(game), Each(false));
}

TEST(GameScreen, RaisesOneCreateLevelEventAndTheBoardIsBuiltFromIt)
{
    GameFixture game;
    game.StartLevel({"c0 c1 c2 c3", "c3 c2 c1 c0"});
    EXPECT_EQ(game.Screen().GetLevelData().Number, 1);
    EXPECT_EQ(game.Board().GetLevelData(), game.Screen().GetLevelData());
    EXPECT_EQ(game.Board().TileGos.size(), 8u);
}

TEST(GameScreen, RestartRebuildsTheBoard)
{
    GameFixture game;
    game.StartLevel({"r0 r1 r2", "r2 r1 r0"});
    // A copy, because the restart replaces the board's own list. Equal size with different
    // entities shows that the tiles were created anew.
    const auto before = game.Board().TileEntities;
    game.Screen().OnGameRestarted();
    EXPECT_EQ(game.Board().TileEntities.size(), before.size());
    EXPECT_NE(game.Board().TileEntities, before);
}

struct LeftTurnCase
{
    const char* Name;
    void (*Leave)(Play& play, Platform::Ecs::Entity booster);
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages.
void PrintTo(const LeftTurnCase& leftTurn, std::ostream* out)
{
    *out << leftTurn.Name;
}

class GameScreenLeftTurn : public testing::TestWithParam<LeftTurnCase>
{
};

// The world outlives the scene; a turn a play left running (a stuck play, a
// level left mid-cascade) must not hold the next level's board.
TEST_P(GameScreenLeftTurn, ANewLevelStartsWithTheTurnOver)
{
    GameFixture game;
    game.StartLevel({"c0 c1 c2", "c2 c1 c0", "c0 c1 c2"});
    Play& play = game.Board().GetPlay();
    GetParam().Leave(play, game.Board().TileEntities.front());
    // A score other than 0 and a turn known to be running make the checks after the second start
    // meaningful.
    play.SetScore(120);
    ASSERT_TRUE(play.IsTurnRunning());

    game.StartLevel({"c1 c2 c3", "c3 c2 c1", "c1 c2 c3"});
    EXPECT_FALSE(game.Board().GetPlay().IsTurnRunning());
    EXPECT_FALSE(game.Board().GetPlay().HasQueuedBoosters());
    EXPECT_EQ(game.Board().GetPlay().Score(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Left, GameScreenLeftTurn,
    testing::Values(LeftTurnCase{"QueuedBooster", [](Play& play, Platform::Ecs::Entity booster)
                                 { play.QueueBooster(booster); }},
                    LeftTurnCase{"BoosterExploding", [](Play& play, Platform::Ecs::Entity)
                                 { play.SetBoosterExploding(true); }},
                    LeftTurnCase{"BoosterChainResolving", [](Play& play, Platform::Ecs::Entity)
                                 { play.SetBoosterChainResolving(true); }}),
    [](const auto& info) { return std::string(info.param.Name); });

std::vector<ColorTileType> BoardColours(GameFixture& game)
{
    std::vector<ColorTileType> colours;
    for (const auto entity : game.Board().TileEntities)
        colours.push_back(game.World().GetComponent<TileData>(entity).Type);
    return colours;
}

TEST(GameScreen, EveryLevelStartDrawsItsOwnColourOrder)
{
    GameFixture game;
    const int order[] = {2, 0, 1};
    game.SetColorOrder(order);
    // The middle column is a chain, so no shuffle moves the tiles.
    game.StartLevel({"r0 r1 r2", "r2 r1 r0", "r0 r1 r2"});
    using enum ColorTileType;
    // Order {2, 0, 1} turns r0 into Color3, r1 into Color1 and r2 into Color2, so the second row
    // "r2 r1 r0" reads Color2, Color1, Color3.
    EXPECT_EQ(BoardColours(game), (std::vector{Color3, Color1, Color2, Color2, Color1, Color3,
                                               Color3, Color1, Color2}));
    EXPECT_FALSE(game.Prefs().HasKey("num_available_colors"));
    EXPECT_FALSE(game.Prefs().HasKey("available_colors_0"));

    LevelData next = game.Screen().GetLevelData();
    next.Number = 2;
    // With Color5 as the only colour, a leftover order from the first level would show as Color3,
    // Color1 or Color2.
    next.AvailableColors = {Color5};
    game.StartLevel(next);
    EXPECT_THAT(BoardColours(game), Each(Color5));
}

} // namespace
} // namespace Quillaby
