#include "core/ConfigReader.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

constexpr std::string_view source = "config/game.json";

TEST(ConfigReader, ReadsEveryFieldAndListsWithNamesOrNumbers)
{
    const auto result = ConfigReader::Parse(R"({
        "DefaultTileScore": 10, "MaxLives": 5, "TimeToNextLife": 1200, "DefaultZoomLevel": 1.3,
        "NumTilesNeededForStarBooster": 10, "ColorBombPowerupPrice": 200,
        "ResolutionOverrides": [{"Name": "tablet", "Width": 1536, "Height": 2048,
                                 "ZoomLevel": 1.5, "CanvasScalingMatch": 1}],
        "IapItems": [{"StoreId": "coins.500", "NumCoins": 500, "CoinIcon": "Small"},
                     {"StoreId": "coins.900", "Discount": 25, "BestValue": true, "CoinIcon": 5}]
    })",
                                            source);
    ASSERT_TRUE(result.Ok()) << result.Error;
    const auto& config = *result.Value;
    EXPECT_EQ(config.DefaultTileScore, 10);
    EXPECT_EQ(config.TimeToNextLife, 1200);
    EXPECT_EQ(config.NumTilesNeededForStarBooster, 10);
    EXPECT_EQ(config.ColorBombPowerupPrice, 200);
    EXPECT_EQ(config.InitialCoins, 0) << "missing fields keep the empty record's value";
    EXPECT_FLOAT_EQ(config.DefaultZoomLevel, 1.3f);
    EXPECT_EQ(config.ResolutionOverrides,
              (std::vector<ResolutionOverride>{{"tablet", 1536, 2048, 1.5f, 1.0f}}));
    ASSERT_EQ(config.IapItems.size(), 2u);
    EXPECT_EQ(config.IapItems[0], (IapItem{"coins.500", 500, 0, false, false, CoinIcon::Small}));
    EXPECT_EQ(config.IapItems[1], (IapItem{"coins.900", 0, 25, false, true, CoinIcon::VeryLarge}));
}

TEST(ConfigReader, RejectsBadInputNamingFileAndField)
{
    const std::vector<std::pair<std::string, std::string>> table{
        {R"({"MaxLives": 5)", "config/game.json: not valid JSON: line 1"},
        {R"({"MaxLives": 5, "DefaultZoomLevel": 1, "Lives": 3})",
         "config/game.json: Lives: unknown field"},
        {R"({"MaxLives": true, "DefaultZoomLevel": 1})",
         "config/game.json: MaxLives: expected a 32-bit integer, found a boolean"},
        {R"({"MaxLives": 5, "DefaultZoomLevel": "1"})",
         "config/game.json: DefaultZoomLevel: expected a number, found a string"},
        {R"({"MaxLives": 5, "DefaultZoomLevel": 1, "IapItems": [{}, {"CoinIcon": "Huge"}]})",
         "config/game.json: IapItems[1].CoinIcon: unknown CoinIcon \"Huge\""},
        {R"({"MaxLives": 5, "DefaultZoomLevel": 1, "ResolutionOverrides": [{"Width": 1.5}]})",
         "config/game.json: ResolutionOverrides[0].Width: expected a 32-bit integer"},
        {R"({"MaxLives": 5, "DefaultZoomLevel": 1, "ResolutionOverrides": [{"ZoomLevel": 0}]})",
         "config/game.json: ResolutionOverrides[0].ZoomLevel: is 0, must be above 0"},
        {R"({"MaxLives": 5})", "config/game.json: DefaultZoomLevel: is 0, must be above 0"},
        {R"({"MaxLives": 0, "DefaultZoomLevel": 1})",
         "config/game.json: MaxLives: is 0, must be at least 1"},
        {R"({"MaxLives": 5, "TimeToNextLife": 0, "DefaultZoomLevel": 1})",
         "config/game.json: TimeToNextLife: is 0, must be at least 1"},
    };
    for (const auto& [text, expected] : table)
    {
        const auto result = ConfigReader::Parse(text, source);
        EXPECT_FALSE(result.Ok()) << text;
        EXPECT_EQ(result.Error.rfind(expected, 0), 0u) << result.Error << "\nexpected " << expected;
    }
}

} // namespace
} // namespace Quillaby
