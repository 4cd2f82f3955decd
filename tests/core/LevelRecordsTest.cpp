/*
 * Checks small record types against literal values: the text of a goal, the colours a new level is
 * given, the zoom chosen for a screen size and the index of a board cell. The tests share no
 * state, so their order does not matter.
 */
#include "core/BoardCell.h"
#include "core/GameConfiguration.h"
#include "core/LevelData.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

TEST(LevelGoalData, ToStringByType)
{
    // 7 and -1 are there for the fallback: a type without a text gives an empty string.
    const std::vector<std::pair<std::int32_t, std::string>> table{
        {0, "Collect 12 tiles"},
        {1, "Collect 12 random tiles"},
        {2, "Collect 12 slots"},
        {3, "Collect 12 blockers"},
        {4, "Collect 12 collectibles"},
        {7, ""},
        {-1, ""},
    };
    for (const auto& [type, expected] : table)
    {
        LevelGoalData goal;
        goal.Type = static_cast<GoalType>(type);
        goal.Amount = 12;
        EXPECT_EQ(goal.ToString(), expected) << type;
    }
    LevelGoalData slots{.Type = GoalType::CollectSlots, .Amount = 5};
    EXPECT_EQ(slots.ToString(), "Collect 5 slots");
}

TEST(LevelData, NewRecordIsEmptyAndInitializeAppendsAllColours)
{
    LevelData level;
    EXPECT_TRUE(level.Tiles.empty() && level.Goals.empty() && level.AvailableColors.empty());
    EXPECT_EQ(level.Star3Score, 0);
    EXPECT_FALSE(level.EndGameAward);

    // The preset Color3 stays in front and comes again among the six, so Initialize appends
    // without clearing the list or dropping duplicates.
    level.AvailableColors = {ColorTileType::Color3};
    level.Initialize();
    const std::vector<ColorTileType> expected{
        ColorTileType::Color3, ColorTileType::Color1, ColorTileType::Color2, ColorTileType::Color3,
        ColorTileType::Color4, ColorTileType::Color5, ColorTileType::Color6};
    EXPECT_EQ(level.AvailableColors, expected);
}

TEST(GameConfiguration, GetZoomLevel)
{
    GameConfiguration config;
    config.DefaultZoomLevel = 1.25f;
    EXPECT_EQ(config.GetZoomLevel(1080, 1920), 1.25f) << "empty list";

    // An entry counts when width and height are both equal, so 1080 x 2340 falls back to
    // DefaultZoomLevel, 1.25.
    config.ResolutionOverrides = {
        {"phone portrait", 1080, 1920, 1.5f, 0.5f},
        {"phone landscape", 1920, 1080, 2.5f, 1.0f},
        {"same phone again", 1080, 1920, 9.0f, 0.5f},
        {"tablet", 1536, 2048, 1.75f, 0.5f},
    };
    const std::vector<std::tuple<std::int32_t, std::int32_t, float, const char*>> table{
        {1080, 1920, 1.5f, "earlier duplicate wins"},
        {1920, 1080, 2.5f, "landscape is its own entry"},
        {1536, 2048, 1.75f, "later entry found"},
        {1080, 2340, 1.25f, "width matches, height does not"},
        {720, 1280, 1.25f, "no match"},
    };
    for (const auto& [width, height, zoom, label] : table)
    {
        EXPECT_EQ(config.GetZoomLevel(width, height), zoom) << label;
    }
}

TEST(BoardCell, IndexIsXPlusYTimesWidth)
{
    // 2 + 1 * 3 = 5, and back: 5 % 3 is 2 and 5 / 3 is 1.
    EXPECT_EQ((BoardCell{2, 1}.ToIndex(3)), 5);
    EXPECT_EQ(BoardCell::FromIndex(5, 3), (BoardCell{2, 1}));
    // The round trip covers the 63 cells of a board 7 wide and 9 high.
    for (std::int32_t i = 0; i < 7 * 9; ++i)
    {
        EXPECT_EQ(BoardCell::FromIndex(i, 7).ToIndex(7), i);
    }
}

} // namespace
} // namespace Quillaby
