/*
 * Runs LevelCheck::CheckAll over the assets in the source tree and over small temporary folders,
 * and compares the report with what each folder should give. The shipped levels are held to more
 * than the checker asks: strictly rising star scores, grids that survive printing, and at most one
 * new thing a level. The other tests fill a TempFolder with levels and configuration, run CheckAll
 * on its path and match the messages, whose paths begin with the folder name "assets". Problems
 * are compared in order, so the order of the report is tested too.
 */
#include "core/LevelCheck.h"

#include "core/CellToken.h"
#include "core/EnumNames.h"
#include "core/FileUtils.h"
#include "platform/resources/JsonParseResult.h"
#include "platform/resources/Resources.h"
#include "support/ConfigurationText.h"
#include "support/LevelSketch.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Quillaby
{
namespace
{

const std::filesystem::path shippedAssets = std::filesystem::path(QUILLABY_SOURCE_DIR) / "assets";

// Writes a valid game.json and the store catalogue it is checked against, so the configuration
// adds no problem and a test can expect exactly the list its level files cause. A test that needs
// another game.json must write it after this call, which would otherwise overwrite it.
void WriteShippedConfiguration(const TempFolder& assets)
{
    assets.Write("config/game.json", ValidConfiguration());
    assets.Write("config/test-store.json", ShippedStoreCatalogue());
}

TEST(LevelCheck, ShippedLevelsAndConfigurationPass)
{
    const auto report = LevelCheck::CheckAll(shippedAssets);
    for (const auto& problem : report.Problems)
    {
        ADD_FAILURE() << problem;
    }
    // A lower bound, so that a checker which finds no files cannot pass by reporting no problems.
    EXPECT_GE(report.LevelsChecked, 12);

    const Platform::Resources resources(shippedAssets);
    for (int number = 1; number <= report.LevelsChecked; ++number)
    {
        // Level numbers start at 1 and have no gaps once the report is clear of problems, so
        // counting up to LevelsChecked reaches each file.
        const auto level = FileUtils::LoadLevel(resources, number);
        ASSERT_TRUE(level.Ok()) << level.Error;
        EXPECT_GT(level.Value->Moves, 0) << number;
        // Stricter than CheckAll, which accepts equal star scores and answers reversed ones with a
        // warning. Warnings are not looked at here, so these two lines are what holds the shipped
        // scores in order.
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
    // Stops at the first number without a file. A gap would hide the levels behind it, but the
    // test above reports gaps as problems.
    for (int number = 1; FileUtils::FileExists(resources, FileUtils::LevelPath(number)); ++number)
    {
        // The file is parsed as plain JSON, not through the level reader, so the printed grid is
        // compared with the rows as they stand in the file.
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

// What a level shows the player that an earlier level may not have: slots,
// blockers, treats, holes, random colours, booster kinds (a line booster in
// either direction is one thing, as is a diagonal one) and offered powerups.
std::set<std::string> ThingsShown(const LevelData& level)
{
    // A set, because a thing shown in ten cells counts once. The checks on a cell are independent
    // of each other: a blocker in a special slot adds two things.
    std::set<std::string> things;
    for (const LevelTileData& cell : level.Tiles)
    {
        if (cell.SlotType != SlotType::Normal)
            things.insert(std::string(EnumName(cell.SlotType)));
        if (cell.TileType == TileType::Blocker)
            things.insert(std::string(EnumName(cell.BlockerType)));
        if (cell.TileType == TileType::Collectible)
            things.insert(std::string(EnumName(cell.CollectibleType)));
        if (cell.TileType == TileType::Hole)
            things.insert("holes");
        if (cell.TileType == TileType::RandomColor)
            things.insert("random colours");
    }
    // An entry may hold no booster. An empty optional equals none of the four named types and
    // fails the last condition, so it adds nothing.
    for (const auto& booster : level.Boosters)
    {
        if (booster == BoosterType::Horizontal || booster == BoosterType::Vertical)
            things.insert("line booster");
        else if (booster == BoosterType::DiagonalLeft || booster == BoosterType::DiagonalRight)
            things.insert("diagonal booster");
        else if (booster)
            things.insert(std::string(EnumName(*booster)) + " booster");
    }
    // These names must stay the same as the list in the test below, which looks them up in the
    // returned set to follow the powerups from level to level.
    const std::pair<bool, const char*> powerups[] = {{level.IsCrusherAvailable, "crusher"},
                                                     {level.IsBombAvailable, "bomb"},
                                                     {level.IsSwapAvailable, "swap"},
                                                     {level.IsColorBombAvailable, "colour bomb"}};
    for (const auto& [offered, name] : powerups)
    {
        if (offered)
            things.insert(name);
    }
    return things;
}

// The levels teach one thing at a time, and a powerup once offered is never
// taken away again.
TEST(LevelCheck, ShippedLevelsBringOneNewThingEachAndKeepTheirPowerups)
{
    const Platform::Resources resources(shippedAssets);
    std::set<std::string> met;
    std::set<std::string> powerupsBefore;
    for (int number = 1; FileUtils::FileExists(resources, FileUtils::LevelPath(number)); ++number)
    {
        const auto level = FileUtils::LoadLevel(resources, number);
        ASSERT_TRUE(level.Ok()) << level.Error;
        const std::set<std::string> shown = ThingsShown(*level.Value);
        std::vector<std::string> brought;
        // set_difference needs both ranges sorted, which std::set gives. With shown {bomb, holes}
        // and met {holes}, brought is {bomb}.
        std::ranges::set_difference(shown, met, std::back_inserter(brought));
        // A level may also bring nothing new. Level 1 is judged by the same rule against an empty
        // set, so it may show one thing at most.
        EXPECT_LE(brought.size(), 1u)
            << "level " << number << " brings " << testing::PrintToString(brought);
        for (const std::string& powerup : powerupsBefore)
            EXPECT_TRUE(shown.contains(powerup))
                << "level " << number << " takes the " << powerup << " away";
        // Added after the comparison: done earlier, each level would already have met its own
        // things and brought would always be empty.
        met.insert(shown.begin(), shown.end());
        for (const char* powerup : {"crusher", "bomb", "swap", "colour bomb"})
        {
            if (shown.contains(powerup))
                powerupsBefore.insert(powerup);
        }
    }
    // Fails when the loop found no level, and when the shipped levels together show too few
    // different things.
    EXPECT_GE(met.size(), 18u) << testing::PrintToString(met);
}

// CheckAll must go on after a bad file. Level files come first, in the text order of their names
// ("05" before "2"), then the gap in the numbering, then the configuration. README.md draws no
// problem.
TEST(LevelCheck, ReportsEveryProblemOfEveryFile)
{
    TempFolder assets("assets");
    assets.Write("levels/1.json", SmallLevel(1));
    assets.Write("levels/2.json", SmallLevel(5));
    // The JSON lacks its closing brace, yet the file still counts as level 4 by its name. Were it
    // left out, levels 1 and 2 would have no gap and level 3 would not be missed.
    assets.Write("levels/4.json", R"({"Number": 4)");
    assets.Write("levels/05.json", SmallLevel(5));
    assets.Write("levels/next.json", SmallLevel(6));
    assets.Write("levels/README.md", "# Notes on the levels");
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
    // Stops the test on a difference in length, since the loop indexes both lists.
    ASSERT_EQ(report.Problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        // rfind with position 0 can match only at the start, so this is a prefix test: the parser
        // may add details such as line and column after the expected text.
        EXPECT_EQ(report.Problems[i].rfind(expected[i], 0), 0u) << report.Problems[i];
    }
}

TEST(LevelCheck, RefusesAnOpeningThatCanNeverHoldAChain)
{
    TempFolder assets("assets");
    // Wraps the rows in a 3 by 3 level that is valid apart from its grid, so the grid alone
    // decides the outcome.
    const auto level = [](const char* rows)
    {
        return std::string(R"({"Number": 1, "Width": 3, "Height": 3, "Moves": 5,)") +
               R"( "Star1Score": 1, "Star2Score": 2, "Star3Score": 3,)" +
               R"( "AvailableColors": [0, 1, 2, 3],)" +
               R"( "Goals": [{"Type": "CollectTiles", "Amount": 3}], "Grid": )" + rows + "}";
    };
    WriteShippedConfiguration(assets);
    // Touching includes diagonals and ignores colour. In the third grid the middle c2 touches the
    // four corners, so it passes though no three colours match. The fifth has two fitting cells,
    // r0 and ".", and is refused; the sixth adds r1 beside them and passes.
    const struct
    {
        const char* Rows;
        bool Refused;
    } cases[] = {
        {R"(["c0 stone c1", "stone cake stone", "c2 stone c3"])", true},
        {R"(["c0 hole c1", "hole hole hole", "c2 hole ."])", true},
        {R"(["c0 stone c1", "stone c2 stone", "c2 stone ."])", false},
        {R"(["c0 c1 stone", "grass grass grass", "hole hole hole"])", true},
        {R"(["r0 . stone", "grass grass grass", "hole hole hole"])", true},
        {R"(["r0 . r1", "grass grass grass", "hole hole hole"])", false},
    };
    for (const auto& c : cases)
    {
        assets.Write("levels/1.json", level(c.Rows));
        const auto report = LevelCheck::CheckAll(assets.Path());
        // The size is tested first because Problems[0] does not exist in an empty list.
        const bool refused = report.Problems.size() == 1 &&
                             report.Problems[0] ==
                                 "assets/levels/1.json: Grid: no three cells that take colour "
                                 "tiles touch, so no chain can ever be made";
        EXPECT_EQ(refused, c.Refused) << c.Rows;
        // Catches any other problem as well: an accepted grid must leave the report without one.
        EXPECT_EQ(report.Problems.size(), c.Refused ? 1u : 0u) << c.Rows;
    }
}

TEST(LevelCheck, NamesFilesItMustNotOpenOrParse)
{
    TempFolder assets("assets");
    assets.Write("levels/1.json", SmallLevel(1));
    // Opening a pipe for reading waits until something opens it for writing, so a checker that
    // opened this file would hang the test. It has to look at the kind of file first.
    ASSERT_EQ(::mkfifo((assets.Path() / "levels/2.json").c_str(), 0600), 0);
    std::filesystem::create_directories(assets.Path() / "levels/3.json");
    // One byte over the limit, the smallest size that must be refused.
    assets.Write("levels/4.json", std::string(Platform::Resources::MaxTextBytes + 1, ' '));
    // The 65th bracket is the first one past the allowed depth of 64, hence column 65 in the
    // message.
    assets.Write("levels/5.json", std::string(10000, '[') + std::string(10000, ']'));
    WriteShippedConfiguration(assets);

    const auto report = LevelCheck::CheckAll(assets.Path());
    const std::vector<std::string> expected{
        "assets/levels/2.json: not a regular file",
        "assets/levels/3.json: not a regular file",
        "assets/levels/4.json: is larger than 1000000 bytes",
        "assets/levels/5.json: not valid JSON: line 1, column 65: nested deeper than 64 levels",
    };
    // The list must match as a whole: level 1 gives no problem, and the numbers 1 to 5 leave no
    // gap because refused files still count.
    EXPECT_EQ(report.Problems, expected);
}

TEST(LevelCheck, EmptyLevelsFolderIsAProblem)
{
    TempFolder assets("assets");
    // The folder has to exist and be empty; the valid configuration keeps this to a single
    // problem.
    std::filesystem::create_directories(assets.Path() / "levels");
    WriteShippedConfiguration(assets);
    const auto report = LevelCheck::CheckAll(assets.Path());
    ASSERT_EQ(report.Problems.size(), 1u);
    EXPECT_EQ(report.Problems[0], "assets/levels: holds no level file");
}

TEST(LevelCheck, NamesStarScoresOutOfOrderAndPacksTheStoreDoesNotSell)
{
    // Scores out of order give a warning, an unsold pack gives a problem, and each row names both
    // lists so that neither can turn into the other. A null UnsoldPack keeps the valid
    // configuration.
    const struct
    {
        const char* Name;
        int Star1, Star2, Star3;
        const char* UnsoldPack;
        std::vector<std::string> Problems;
        std::vector<std::string> Warnings;
    } cases[] = {
        {"in order", 1, 500, 900, nullptr, {}, {}},
        {"equal scores", 500, 500, 500, nullptr, {}, {}},
        {"reversed",
         900,
         500,
         1,
         nullptr,
         {},
         {"assets/levels/1.json: Star1Score 900, Star2Score 500 and Star3Score 1 are not in "
          "rising order, so a score that earns one star may earn all three"}},
        {"a pack the store does not sell",
         1,
         500,
         900,
         "com.quillaby.coins.retired",
         {"assets/config/game.json: IapItems[0].StoreId \"com.quillaby.coins.retired\" is not "
          "sold by assets/config/test-store.json, so the shop's pack would always fail"},
         {}},
    };
    for (const auto& c : cases)
    {
        // A new folder for each case, so a changed game.json does not reach the next one.
        TempFolder assets("assets");
        LevelSketch sketch{{"c0 c0 c0"}, 5, R"({"Type": "CollectTiles", "Amount": 3})"};
        sketch.Star1 = c.Star1;
        sketch.Star2 = c.Star2;
        sketch.Star3 = c.Star3;
        assets.Write("levels/1.json", LevelText(sketch));
        WriteShippedConfiguration(assets);
        if (c.UnsoldPack)
        {
            std::string config = ValidConfiguration();
            const std::string sold = "com.quillaby.coins.500";
            // Replaces the first place where the id stands, which is why the message names
            // IapItems[0]. The id must occur in ValidConfiguration: find would otherwise return
            // npos and replace would throw. The store catalogue stays as it was, so the new id has
            // no match there.
            config.replace(config.find(sold), sold.size(), c.UnsoldPack);
            assets.Write("config/game.json", config);
        }
        const auto report = LevelCheck::CheckAll(assets.Path());
        EXPECT_EQ(report.Problems, c.Problems) << c.Name;
        EXPECT_EQ(report.Warnings, c.Warnings) << c.Name;
    }
}

} // namespace
} // namespace Quillaby
