#include "core/LevelCheck.h"

#include "core/CellToken.h"
#include "core/FileUtils.h"
#include "platform/resources/JsonParseResult.h"
#include "platform/resources/Resources.h"
#include "support/LevelSketch.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

const std::filesystem::path shippedAssets = std::filesystem::path(QUILLABY_SOURCE_DIR) / "assets";

TEST(LevelCheck, ShippedLevelsAndConfigurationPass)
{
    const auto report = LevelCheck::CheckAll(shippedAssets);
    for (const auto& problem : report.Problems)
    {
        ADD_FAILURE() << problem;
    }
    EXPECT_GE(report.LevelsChecked, 12);

    const Platform::Resources resources(shippedAssets);
    for (int number = 1; number <= report.LevelsChecked; ++number)
    {
        const auto level = FileUtils::LoadLevel(resources, number);
        ASSERT_TRUE(level.Ok()) << level.Error;
        EXPECT_GT(level.Value->Moves, 0) << number;
        EXPECT_LT(level.Value->Star1Score, level.Value->Star2Score) << number;
        EXPECT_LT(level.Value->Star2Score, level.Value->Star3Score) << number;
        EXPECT_FALSE(level.Value->Goals.empty()) << number;
    }
    EXPECT_TRUE(FileUtils::LoadConfiguration(resources).Ok());
}

// Tools print boards with the token printer: printing a shipped level gives its file's Grid back.
TEST(LevelCheck, ShippedGridsRoundTripThroughTheTokenPrinter)
{
    const Platform::Resources resources(shippedAssets);
    for (int number = 1; FileUtils::FileExists(resources, FileUtils::LevelPath(number)); ++number)
    {
        const auto document =
            Platform::JsonValue::Parse(*resources.LoadText(FileUtils::LevelPath(number)));
        ASSERT_TRUE(document.Value.has_value()) << document.Error;
        const auto* rows = document.Value->Find("Grid");
        ASSERT_NE(rows, nullptr) << "shipped levels use the Grid form";
        std::vector<std::string> grid;
        for (const auto& row : rows->Elements())
        {
            grid.push_back(row.AsString().value_or(""));
        }
        EXPECT_EQ(CellToken::FormatGrid(*FileUtils::LoadLevel(resources, number).Value), grid)
            << number;
    }
}

TEST(LevelCheck, ReportsEveryProblemOfEveryFile)
{
    TempFolder assets("assets");
    assets.Write("levels/1.json", SmallLevel(1));
    assets.Write("levels/2.json", SmallLevel(5));
    assets.Write("levels/4.json", R"({"Number": 4)");
    assets.Write("levels/05.json", SmallLevel(5));
    assets.Write("levels/next.json", SmallLevel(6));
    assets.Write("config/game.json", R"({"MaxLives": "5"})");

    const auto report = LevelCheck::CheckAll(assets.Path());
    const std::vector<std::string> expected{
        "assets/levels/05.json: the file name is not a level number",
        "assets/levels/2.json: Number: is 5, the file name says 2",
        "assets/levels/4.json: not valid JSON",
        "assets/levels/next.json: the file name is not a level number",
        "assets/levels: levels must be numbered 1, 2, 3... without gaps; level 3 is missing",
        "assets/config/game.json: MaxLives: expected a 32-bit integer",
    };
    ASSERT_EQ(report.Problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(report.Problems[i].rfind(expected[i], 0), 0u) << report.Problems[i];
    }
}

TEST(LevelCheck, EmptyLevelsFolderIsAProblem)
{
    TempFolder assets("assets");
    std::filesystem::create_directories(assets.Path() / "levels");
    assets.Write("config/game.json",
                 R"({"MaxLives": 5, "TimeToNextLife": 600, "DefaultZoomLevel": 1})");
    const auto report = LevelCheck::CheckAll(assets.Path());
    ASSERT_EQ(report.Problems.size(), 1u);
    EXPECT_EQ(report.Problems[0], "assets/levels: holds no level file");
}

} // namespace
} // namespace Quillaby
