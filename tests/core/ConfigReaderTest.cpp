/*
 * Checks how configuration text becomes a record, and which message comes back when it does not.
 * Parse gets the JSON and a source name, and returns either a value or an error that starts with
 * that name and the path of the field. One test reads a good document, one feeds it malformed
 * shapes, and the last swaps single fields of a valid configuration for values outside their
 * range.
 */
#include "core/ConfigReader.h"

#include "support/ConfigurationText.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

// Only a label here: the text is passed in directly, and the error messages begin with this name.
constexpr std::string_view source = "config/game.json";

TEST(ConfigReader, ReadsEveryFieldAndListsWithNamesOrNumbers)
{
    // Enumerations may be given by name or by number: "Small" and 5 both appear as CoinIcon, and 5
    // reads as VeryLarge. The fields left out, such as InitialCoins, are ones whose range includes
    // 0, so leaving them out still passes the range check.
    const auto result = ConfigReader::Parse(R"({
        "DefaultTileScore": 10, "MaxLives": 5, "TimeToNextLife": 1200, "DefaultZoomLevel": 1.3,
        "NumTilesNeededForStarBooster": 10, "ColorBombPowerupPrice": 200,
        "LivesRefillCost": 1, "NumTilesNeededForRegularBooster": 1,
        "NumTilesNeededForCrossBooster": 1, "CrusherPowerupAmount": 1, "CrusherPowerupPrice": 1,
        "BombPowerupAmount": 1, "BombPowerupPrice": 1, "SwapPowerupAmount": 1,
        "SwapPowerupPrice": 1, "ColorBombPowerupAmount": 1, "NumExtraMoves": 1,
        "ExtraMovesCost": 1,
        "ResolutionOverrides": [{"Name": "tablet", "Width": 1536, "Height": 2048,
                                 "ZoomLevel": 1.5, "CanvasScalingMatch": 1}],
        "IapItems": [{"StoreId": "coins.500", "NumCoins": 500, "CoinIcon": "Small"},
                     {"StoreId": "coins.900", "NumCoins": 900, "Discount": 25, "BestValue": true, "CoinIcon": 5}]
    })",
                                            source);
    // Must be an ASSERT: the next line dereferences the value, which a failed parse does not have.
    ASSERT_TRUE(result.Ok()) << result.Error;
    const auto& config = *result.Value;
    EXPECT_EQ(config.DefaultTileScore, 10);
    EXPECT_EQ(config.TimeToNextLife, 1200);
    EXPECT_EQ(config.NumTilesNeededForStarBooster, 10);
    EXPECT_EQ(config.ColorBombPowerupPrice, 200);
    EXPECT_EQ(config.InitialCoins, 0) << "missing fields keep the empty record's value";
    EXPECT_FLOAT_EQ(config.DefaultZoomLevel, 1.3f);
    // Exact comparison of the floats works because 1.5 and 1 have exact binary forms; 1.3 above
    // does not, hence the float comparison there.
    EXPECT_EQ(config.ResolutionOverrides,
              (std::vector<ResolutionOverride>{{"tablet", 1536, 2048, 1.5f, 1.0f}}));
    ASSERT_EQ(config.IapItems.size(), 2u);
    EXPECT_EQ(config.IapItems[0], (IapItem{"coins.500", 500, 0, false, false, CoinIcon::Small}));
    EXPECT_EQ(config.IapItems[1],
              (IapItem{"coins.900", 900, 25, false, true, CoinIcon::VeryLarge}));
}

TEST(ConfigReader, RejectsBadInputNamingFileAndField)
{
    // Field names and types are checked before ranges. The row with "Lives" also lacks
    // DefaultTileScore, which would read as 0 and be out of range, yet the unknown field is what
    // gets reported. In the last row the shapes are fine and two values are out of range,
    // DefaultTileScore and the override's ZoomLevel; the error starts with DefaultTileScore.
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
         "config/game.json: DefaultTileScore: is 0, must be 1 to 10000"},
    };
    for (const auto& [text, expected] : table)
    {
        const auto result = ConfigReader::Parse(text, source);
        EXPECT_FALSE(result.Ok()) << text;
        EXPECT_EQ(result.Error.rfind(expected, 0), 0u) << result.Error << "\nexpected " << expected;
    }
}

// The shipped configuration with one field replaced.
std::string ShippedWith(const std::string& field, const std::string& value)
{
    auto text = ValidConfiguration();
    // The key includes both quotes, the colon and one space, so the text must be laid out exactly
    // that way. The opening quote also keeps a short name from matching the end of a longer one.
    const auto key = "\"" + field + "\": ";
    const auto at = text.find(key);
    EXPECT_NE(at, std::string::npos) << field;
    const auto start = at + key.size();
    // A list runs through its first ']', so it must not contain another list. A plain value stops
    // before the comma, newline or brace, which stays in place: "MaxLives": 5, with value 0
    // becomes "MaxLives": 0, and the document remains well formed.
    const auto end =
        text[start] == '[' ? text.find(']', start) + 1 : text.find_first_of(",\n}", start);
    return text.replace(start, end - start, value);
}

TEST(ConfigReader, RefusesEveryValueOutsideItsRangeNamingTheField)
{
    // The unchanged text has to pass first; otherwise a failure below could come from something
    // other than the replaced field.
    ASSERT_TRUE(ConfigReader::Parse(ValidConfiguration(), source).Ok());
    // Bounds are inclusive, and rows sit at or just past an edge where that matters:
    // SwapPowerupAmount 1000 against a limit of 999, Discount 100 against 99. 1e300 is a valid
    // double but too large for a float, so it is reported as inf, while 1e30 still fits and is
    // printed as itself. List rows use a path with a zero-based index; the row with two overrides
    // has a good first entry, to show that the index follows the bad one.
    const struct
    {
        std::string Field;
        std::string Value;
        std::string Problem;
    } table[] = {
        {"DefaultTileScore", "2147483647", "DefaultTileScore: is 2147483647, must be 1 to 10000"},
        {"DefaultTileScore", "0", "DefaultTileScore: is 0, must be 1 to 10000"},
        {"MaxLives", "0", "MaxLives: is 0, must be 1 to 99"},
        {"TimeToNextLife", "0", "TimeToNextLife: is 0, must be 1 to 604800"},
        {"TimeToNextLife", "-5", "TimeToNextLife: is -5, must be 1 to 604800"},
        {"LivesRefillCost", "0", "LivesRefillCost: is 0, must be 1 to 1000000"},
        {"InitialCoins", "-1", "InitialCoins: is -1, must be 0 to 1000000"},
        {"NumTilesNeededForRegularBooster", "0",
         "NumTilesNeededForRegularBooster: is 0, must be 1 to 256"},
        {"NumTilesNeededForCrossBooster", "-7",
         "NumTilesNeededForCrossBooster: is -7, must be 1 to 256"},
        {"NumTilesNeededForStarBooster", "0",
         "NumTilesNeededForStarBooster: is 0, must be 1 to 256"},
        {"CrusherPowerupAmount", "0", "CrusherPowerupAmount: is 0, must be 1 to 999"},
        {"BombPowerupAmount", "-1", "BombPowerupAmount: is -1, must be 1 to 999"},
        {"SwapPowerupAmount", "1000", "SwapPowerupAmount: is 1000, must be 1 to 999"},
        {"ColorBombPowerupAmount", "0", "ColorBombPowerupAmount: is 0, must be 1 to 999"},
        {"CrusherPowerupPrice", "0", "CrusherPowerupPrice: is 0, must be 1 to 1000000"},
        {"BombPowerupPrice", "-150", "BombPowerupPrice: is -150, must be 1 to 1000000"},
        {"SwapPowerupPrice", "0", "SwapPowerupPrice: is 0, must be 1 to 1000000"},
        {"ColorBombPowerupPrice", "2000000", "ColorBombPowerupPrice: is 2000000, must be 1 to"},
        {"NumExtraMoves", "0", "NumExtraMoves: is 0, must be 1 to 999"},
        {"NumExtraMoves", "-5", "NumExtraMoves: is -5, must be 1 to 999"},
        {"ExtraMovesCost", "0", "ExtraMovesCost: is 0, must be 1 to 1000000"},
        {"RewardedAdCoins", "-25", "RewardedAdCoins: is -25, must be 0 to 1000000"},
        {"DefaultZoomLevel", "0", "DefaultZoomLevel: is 0, must be 0.1 to 50"},
        {"DefaultZoomLevel", "1e30", "DefaultZoomLevel: is 1e+30, must be 0.1 to 50"},
        {"DefaultZoomLevel", "1e300", "DefaultZoomLevel: is inf, must be 0.1 to 50"},
        {"DefaultCanvasScalingMatch", "1.5", "DefaultCanvasScalingMatch: is 1.5, must be 0 to 1"},
        {"ResolutionOverrides", R"([{"Width": 1536, "Height": 2048, "ZoomLevel": 0}])",
         "ResolutionOverrides[0].ZoomLevel: is 0, must be 0.1 to 50"},
        {"ResolutionOverrides", R"([{"Width": 0, "Height": 2048, "ZoomLevel": 1}])",
         "ResolutionOverrides[0].Width: is 0, must be 1 to 16384"},
        {"ResolutionOverrides",
         R"([{"Width": 1, "Height": 1, "ZoomLevel": 1}, {"Width": 1, "Height": 1, "ZoomLevel": 1,
             "CanvasScalingMatch": -1}])",
         "ResolutionOverrides[1].CanvasScalingMatch: is -1, must be 0 to 1"},
        {"IapItems", R"([{"NumCoins": 0}])", "IapItems[0].NumCoins: is 0, must be 1 to 10000000"},
        {"IapItems", R"([{"NumCoins": 5, "Discount": 100}])",
         "IapItems[0].Discount: is 100, must be 0 to 99"},
    };
    for (const auto& [field, value, problem] : table)
    {
        const auto result = ConfigReader::Parse(ShippedWith(field, value), source);
        EXPECT_FALSE(result.Ok()) << field << " " << value;
        // Parse puts the source name and ": " before the problem, so the table can leave that part
        // out.
        const auto expected = std::string(source) + ": " + problem;
        EXPECT_EQ(result.Error.rfind(expected, 0), 0u) << result.Error << "\nexpected " << expected;
    }
}

} // namespace
} // namespace Quillaby
