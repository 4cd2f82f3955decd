/*
 * Checks which level goals are reported as impossible to meet. A fixed 3 by 2 layout is combined
 * with the goals under test, read by LevelReader and handed to GoalFeasibility, which returns one
 * message per impossible goal and an empty list when there is none.
 */
#include "core/GoalFeasibility.h"

#include "core/LevelReader.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

LevelData Level(const std::string& goals, bool crusher = false)
{
    // The counts the tests rely on: two ice slots, one jelly slot, and one each of wood, grass and
    // cake.
    const std::string layout = R"({"Width": 3, "Height": 2, "Moves": 10, "Star3Score": 100,
        "Grid": ["c0/ice wood cake", "grass c1/ice c2/jelly"],
        "AvailableColors": ["Color1", "Color2"], )";
    const auto text = layout + R"("IsCrusherAvailable": )" + (crusher ? "true" : "false") +
                      R"(, "Goals": )" + goals + "}";
    auto result = LevelReader::Parse(text, "test.json");
    EXPECT_TRUE(result.Ok()) << result.Error;
    // A failed read is recorded above, and the empty level keeps the helper from dereferencing a
    // missing value.
    return result.Value.value_or(LevelData{});
}

TEST(GoalFeasibility, AcceptsGoalsTheLayoutCanMeet)
{
    // Slots, blockers and collectibles are limited by what the layout holds, so their amounts
    // match it exactly. Colour goals may ask for 99 because new tiles keep arriving. The grass
    // goal needs the crusher, hence the true.
    const auto level = Level(R"([{"Type": "CollectSlots", "SlotType": "Ice", "Amount": 2},
        {"Type": "CollectBlockers", "BlockerType": "Wood", "Amount": 1},
        {"Type": "CollectBlockers", "BlockerType": "Grass", "Amount": 1},
        {"Type": "CollectCollectibles", "CollectibleType": "Cake", "Amount": 1},
        {"Type": "CollectTiles", "ColorTileType": "Color2", "Amount": 99},
        {"Type": "CollectRandomTiles", "RandomColorTileType": "RandomColor2", "Amount": 99}])",
                             true);
    EXPECT_EQ(GoalFeasibility::Check(level), std::vector<std::string>{});
}

TEST(GoalFeasibility, ReportsGoalsNoPlayCanMeet)
{
    // The Color3 row fails although c2 in the layout is a Color3 tile: the colour must be in
    // AvailableColors. The grass row fails because the crusher is off by default.
    const std::vector<std::pair<std::string, std::string>> table{
        {R"({"Type": "CollectSlots", "SlotType": "Ice", "Amount": 3})",
         "Goals[0]: asks for 3, the layout holds 2"},
        {R"({"Type": "CollectSlots", "SlotType": "Jelly", "Amount": 2})",
         "Goals[0]: asks for 2, the layout holds 1"},
        {R"({"Type": "CollectBlockers", "BlockerType": "Stone", "Amount": 1})",
         "Goals[0]: asks for 1, the layout holds 0"},
        {R"({"Type": "CollectCollectibles", "CollectibleType": "Donut", "Amount": 1})",
         "Goals[0]: asks for 1, the layout holds 0"},
        {R"({"Type": "CollectBlockers", "BlockerType": "Grass", "Amount": 1})",
         "Goals[0]: grass breaks only under the crusher, which this level does not offer"},
        {R"({"Type": "CollectTiles", "ColorTileType": "Color3", "Amount": 1})",
         "Goals[0]: Color3 is not among AvailableColors, so no new tile has it"},
    };
    for (const auto& [goal, expected] : table)
    {
        EXPECT_EQ(GoalFeasibility::Check(Level("[" + goal + "]")),
                  std::vector<std::string>{expected})
            << goal;
    }
}

} // namespace
} // namespace Quillaby
