/*
 * Feeds JSON level texts to LevelReader::Parse and checks the record or the error that comes back.
 * BaseFields holds one valid level as ordered pairs of key and raw value; With changes one of them
 * and Document joins them into the text to parse. Two tests read the level in its Grid form and in
 * its Tiles form and compare both with the same BaseTiles, which holds the two forms to one
 * meaning. The last test runs a table of broken variants, so a change to BaseFields can shift the
 * messages expected there.
 */
#include "core/LevelReader.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

constexpr std::string_view source = "levels/4.json";

// A valid 3 x 2 level in the Grid form; cases replace, add or remove one key.
std::vector<std::pair<std::string, std::string>> BaseFields()
{
    // Values are raw JSON pasted into the text as they stand, so "10" becomes a number and a
    // string has to bring quotes of its own.
    return {
        {"Number", "4"},
        {"Width", "3"},
        {"Height", "2"},
        {"Moves", "10"},
        {"Star1Score", "100"},
        {"Star2Score", "200"},
        {"Star3Score", "300"},
        {"Grid", R"(["c0 c1 stone", "r1+v hole ./ice"])"},
        {"Goals", R"([{"Type": "CollectTiles", "ColorTileType": "Color2", "Amount": 5},
                      {"Type": "CollectRandomTiles", "RandomColorTileType": "RandomColor2",
                       "Amount": 6}])"},
        {"AvailableColors", R"(["Color1", 3])"},
    };
}

std::string Document(const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string text = "{";
    for (const auto& [key, value] : fields)
    {
        // The text is one character long just before the first field, so that field gets no comma.
        // The opening brace stays at index 0, which lets a table row put a raw field in front with
        // insert(1, ...).
        text += (text.size() > 1 ? ",\n\"" : "\n\"") + key + "\": " + value;
    }
    return text + "\n}";
}

// The base level with `key` set to `value` (added when absent, removed when empty).
std::string With(const std::string& key, const std::string& value)
{
    auto fields = BaseFields();
    auto found =
        std::find_if(fields.begin(), fields.end(), [&](auto& f) { return f.first == key; });
    if (found == fields.end())
    {
        // An absent key with an empty value ends up here too and leaves a key without a value, so
        // removal is meant for keys of the base level.
        fields.emplace_back(key, value);
    }
    else if (value.empty())
    {
        fields.erase(found);
    }
    else
    {
        found->second = value;
    }
    return Document(fields);
}

// Sets the two types and leaves the other fields at their defaults. The first tile of BaseTiles
// depends on that: it sets no colour, yet has to equal the cell read from c0.
LevelTileData Tile(TileType type, SlotType slot = SlotType::Normal)
{
    LevelTileData tile;
    tile.TileType = type;
    tile.SlotType = slot;
    return tile;
}

std::vector<LevelTileData> BaseTiles()
{
    auto c0 = Tile(TileType::Color);
    auto c1 = Tile(TileType::Color);
    c1.ColorTileType = ColorTileType::Color2;
    auto stone = Tile(TileType::Blocker);
    stone.BlockerType = BlockerType::Stone;
    auto r1 = Tile(TileType::RandomColor);
    r1.RandomColorTileType = RandomColorTileType::RandomColor2;
    // Row by row, left to right. Cell codes count from 0 and the enumerators from 1, so c1 is
    // Color2 and r1 is RandomColor2.
    return {c0, c1, stone, r1, Tile(TileType::Hole), Tile(TileType::Empty, SlotType::Ice)};
}

TEST(LevelReader, ReadsTheGridForm)
{
    const auto result = LevelReader::Parse(Document(BaseFields()), source);
    ASSERT_TRUE(result.Ok()) << result.Error;
    const auto& level = *result.Value;
    EXPECT_EQ(level.Number, 4);
    EXPECT_EQ(level.Moves, 10);
    EXPECT_EQ(level.Star3Score, 300);
    EXPECT_FALSE(level.IsBombAvailable) << "missing fields keep the empty record's value";
    EXPECT_EQ(level.Tiles, BaseTiles());
    // The +v of the grid stands at column 0 of row 1, and 0 + 1 * 3 gives index 3.
    const std::vector<std::optional<BoosterType>> boosters{std::nullopt, std::nullopt,
                                                           std::nullopt, BoosterType::Vertical,
                                                           std::nullopt, std::nullopt};
    EXPECT_EQ(level.Boosters, boosters);
    // The list mixes a name with a number; numbers count from 0, so 3 is Color4.
    EXPECT_EQ(level.AvailableColors,
              (std::vector<ColorTileType>{ColorTileType::Color1, ColorTileType::Color4}));
    ASSERT_EQ(level.Goals.size(), 2u);
    EXPECT_EQ(level.Goals[0].ColorTileType, ColorTileType::Color2);
    EXPECT_EQ(level.Goals[1].Type, GoalType::CollectRandomTiles);
    EXPECT_EQ(level.Goals[1].RandomColorTileType, RandomColorTileType::RandomColor2);
    EXPECT_EQ(level.Goals[1].Amount, 6);
}

// Writes enumerators by name in some cells and by number in others, and leaves out fields that
// match the defaults, down to a wholly empty first cell.
TEST(LevelReader, TilesFormWithNamesAndNumbersEqualsTheGrid)
{
    auto fields = BaseFields();
    std::erase_if(fields, [](auto& f) { return f.first == "Grid"; });
    fields.emplace_back("Tiles", R"([{}, {"ColorTileType": 1},
        {"TileType": "Blocker", "BlockerType": 1},
        {"TileType": 1, "RandomColorTileType": "RandomColor2"},
        {"TileType": "Hole"}, {"TileType": 5, "SlotType": "Ice"}])");
    fields.emplace_back("IsBombAvailable", "true");
    const auto result = LevelReader::Parse(Document(fields), source);
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(result.Value->Tiles, BaseTiles());
    EXPECT_TRUE(result.Value->Boosters.empty());
    EXPECT_TRUE(result.Value->IsBombAvailable);

    // A grid without a booster must give an empty list, not six empty entries, just as the Tiles
    // form does above.
    const auto plainGrid = LevelReader::Parse(With("Grid", R"(["c0 c1 c2", "c0 c1 c2"])"), source);
    ASSERT_TRUE(plainGrid.Ok()) << plainGrid.Error;
    EXPECT_TRUE(plainGrid.Value->Boosters.empty()) << "no booster, no list";
}

// One broken document with the two parts its error must show: the error starts with the source and
// Field, and contains Problem somewhere. An empty Field leaves just the source to match at the
// start.
struct BadCase
{
    std::string Text;
    std::string Field;
    std::string Problem;
};

TEST(LevelReader, RejectsBadInputWithOneMessageNamingFileAndField)
{
    // Several rows depend on the order of the checks. Width 1 also contradicts the three-cell rows
    // of the grid, yet the range message is expected. The RandomColor3 goal has no Amount either,
    // yet its colour is reported: it counts as 2, which is not below the 2 available colours. A
    // duplicate key needs insert(1, ...), since With would replace the first one. A removed Moves
    // or Star3Score reads as 0 and so falls below the minimum of 1.
    const std::vector<BadCase> table{
        {R"({"Width": 3,)", "", "not valid JSON: line 1"},
        {"[1, 2]", "", "expected an object, found a list"},
        {With("Moves", "10").insert(1, R"("Moves": 9,)"), "",
         "not valid JSON: the key \"Moves\" appears twice in one object"},
        {With("Colour", "1"), "Colour: ", "unknown field"},
        {With("Goals", R"([{"Type": "CollectTile"}])"),
         "Goals[0].Type: ", "unknown GoalType \"CollectTile\""},
        {With("AvailableColors", "[\"Color1\", 7]"),
         "AvailableColors[1]: ", "no ColorTileType has the number 7"},
        {With("Moves", "\"10\""), "Moves: ", "expected a 32-bit integer, found a string"},
        {With("Moves", "1.5"), "Moves: ", "found a number with a fraction"},
        {With("Width", "3000000000"), "Width: ", "expected a 32-bit integer"},
        {With("EndGameAward", "1"), "EndGameAward: ", "expected true or false, found an integer"},
        {With("Goals", "{}"), "Goals: ", "expected a list, found an object"},
        {With("Grid", "").insert(1, R"("Tiles": [{}],)"),
         "Tiles: ", "has 1 cells, Width x Height is 6"},
        {With("Grid", "").insert(1, R"("Tiles": [{"SlotType": "Snow"}],)"),
         "Tiles[0].SlotType: ", "unknown SlotType \"Snow\" (expected Normal, Ice, Jelly)"},
        {With("Grid", ""), "Tiles: ", "has 0 cells"},
        {With("Tiles", "[]"), "Grid: ", "give either Tiles or Grid, not both"},
        {With("Grid", R"(["c0 c1 c2"])"), "Grid: ", "has 1 rows, Height is 2"},
        {With("Grid", R"(["c0 c1", "c0 c1 c2"])"), "Grid row 0: ", "has 2 cells, Width is 3"},
        {With("Grid", R"(["c0 c1 c2", "c0 c9 c2"])"),
         "Grid row 1, column 1: ", "unknown cell \"c9\""},
        {With("Grid", R"(["c0 c1 c2", 5])"), "Grid[1]: ", "expected a string, found an integer"},
        {With("Width", "1"), "Width: ", "is 1, must be 2 to 16"},
        {With("Width", "17"), "Width: ", "is 17, must be 2 to 16"},
        {With("Height", "0"), "Height: ", "is 0, must be 1 to 16"},
        {With("Height", "17"), "Height: ", "is 17, must be 1 to 16"},
        {With("AvailableColors", "[]"), "AvailableColors: ", "is empty"},
        {With("Goals",
              R"([{"Type": "CollectRandomTiles", "RandomColorTileType": "RandomColor3"}])"),
         "Goals[0].RandomColorTileType: ",
         "is RandomColor3, must be below the 2 available colours"},
        {With("Star3Score", "0"), "Star3Score: ", "is 0, must be 1 to 100000000"},
        {With("Star3Score", ""), "Star3Score: ", "is 0, must be 1 to 100000000"},
        {With("Star3Score", "2147483647"), "Star3Score: ", "is 2147483647, must be 1 to 100000000"},
        {With("Star1Score", "-1"), "Star1Score: ", "is -1, must be 0 to 100000000"},
        {With("Star2Score", "-2147483648"), "Star2Score: ", "must be 0 to 100000000"},
        {With("Moves", "0"), "Moves: ", "is 0, must be 1 to 1000000"},
        {With("Moves", "-2147483648"), "Moves: ", "is -2147483648, must be 1 to 1000000"},
        {With("Moves", "1000001"), "Moves: ", "is 1000001, must be 1 to 1000000"},
        {With("Moves", ""), "Moves: ", "is 0, must be 1 to 1000000"},
        {With("Number", "-1"), "Number: ", "is -1, must be 0 to 9999"},
        {With("Goals", R"([{"Type": "CollectTiles", "Amount": 0}])"),
         "Goals[0].Amount: ", "is 0, must be 1 to 100000000"},
        {With("Goals", R"([{"Type": "CollectTiles", "Amount": 5}, {"Type": "CollectTiles"}])"),
         "Goals[1].Amount: ", "is 0, must be 1 to 100000000"},
        {With("Goals", R"([{"Type": "CollectSlots", "Amount": -3}])"),
         "Goals[0].Amount: ", "is -3, must be 1 to 100000000"},
    };
    for (const auto& [text, field, problem] : table)
    {
        const auto result = LevelReader::Parse(text, source);
        EXPECT_FALSE(result.Ok()) << text;
        const auto prefix = std::string(source) + ": " + field;
        // rfind with position 0 tries a match at the very start and nowhere else, so a result of 0
        // means the error begins with the prefix.
        EXPECT_EQ(result.Error.rfind(prefix, 0), 0u) << result.Error << "\nexpected " << prefix;
        EXPECT_NE(result.Error.find(problem), std::string::npos)
            << result.Error << "\nexpected " << problem;
        EXPECT_EQ(result.Error.find('\n'), std::string::npos) << "one line: " << result.Error;
    }
}

} // namespace
} // namespace Quillaby
