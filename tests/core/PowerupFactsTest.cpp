/*
 * Checks the Powerups table, whose rows tie JSON field names to member pointers. The tests write
 * distinct values through the names, parse the text and read them back through the pointers, so a
 * row that pairs a name with another row's member fails. The rest covers art, texts and the lookup
 * by type.
 */
#include "core/PowerupFacts.h"

#include "core/ConfigReader.h"
#include "core/LevelReader.h"
#include "support/ConfigurationText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

namespace Quillaby
{
namespace
{

const std::filesystem::path shippedAssets = std::filesystem::path(QUILLABY_SOURCE_DIR) / "assets";

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// `text` with the value of the record field `name` replaced; fails the test
// when the file has no such field, so a row naming a field the shipped files
// do not hold is caught.
std::string WithField(const std::string& text, std::string_view name, const std::string& value)
{
    // The quotes make the name match as a whole, not as the end of a longer one. The value pattern
    // takes plain numbers, true and false, but not strings, lists or signed numbers.
    const std::regex field("\"" + std::string(name) + "\"\\s*:\\s*[A-Za-z0-9]+");
    EXPECT_TRUE(std::regex_search(text, field)) << name << " is not in the shipped file";
    return std::regex_replace(text, field, "\"" + std::string(name) + "\": " + value);
}

TEST(PowerupFacts, EachPackIsReadFromTheShippedFieldsIntoItsOwnMembers)
{
    std::string text = ValidConfiguration();
    for (std::size_t i = 0; i < Powerups.size(); ++i)
    {
        // Row 0 gets 11 and 101, row 1 gets 12 and 102, so no two fields share a value and a
        // crossed pointer reads a wrong number.
        text = WithField(text, Powerups[i].AmountField, std::to_string(11 + i));
        text = WithField(text, Powerups[i].PriceField, std::to_string(101 + i));
    }
    const auto result = ConfigReader::Parse(text, "config/game.json");
    ASSERT_TRUE(result.Ok()) << result.Error;
    for (std::size_t i = 0; i < Powerups.size(); ++i)
    {
        SCOPED_TRACE(Powerups[i].AmountField);
        // The first star binds tighter than ".*", so this takes the parsed record and then the
        // member the row points to.
        EXPECT_EQ(*result.Value.*Powerups[i].Amount, int(11 + i));
        EXPECT_EQ(*result.Value.*Powerups[i].Price, int(101 + i));
    }
}

TEST(PowerupFacts, EachOfferFlagIsReadFromTheShippedFieldIntoItsOwnMember)
{
    std::string level = FileText(shippedAssets / "levels/1.json");
    // All flags start false, so the one set below is the single true flag.
    for (const PowerupFacts& powerup : Powerups)
        level = WithField(level, powerup.OfferedField, "false");
    for (const PowerupFacts& offered : Powerups)
    {
        SCOPED_TRACE(offered.OfferedField);
        const auto result =
            LevelReader::Parse(WithField(level, offered.OfferedField, "true"), "levels/1.json");
        ASSERT_TRUE(result.Ok()) << result.Error;
        // Comparing addresses tells whether both loops stand on the same row, so both must take
        // their rows by reference.
        for (const PowerupFacts& powerup : Powerups)
            EXPECT_EQ(*result.Value.*powerup.Offered, &powerup == &offered) << powerup.OfferedField;
    }
}

TEST(PowerupFacts, EveryRowHasItsArtAndItsTexts)
{
    for (const PowerupFacts& powerup : Powerups)
    {
        SCOPED_TRACE(powerup.OfferedField);
        EXPECT_TRUE(std::filesystem::is_regular_file(shippedAssets / "art" /
                                                     (std::string(powerup.Art) + ".svg")));
        EXPECT_NE(std::string_view(powerup.Name), "");
        EXPECT_NE(std::string_view(powerup.Description), "");
        EXPECT_NE(std::string_view(powerup.Hint), "");
    }
}

TEST(PowerupFacts, ATypeOutsideTheTableReadsAsTheLastRow)
{
    // Values past either end must not be used as an index; FactsOf answers them with the last row.
    EXPECT_EQ(FactsOf(PowerupType(99)).Type, Powerups.back().Type);
    EXPECT_EQ(FactsOf(PowerupType(-1)).Type, Powerups.back().Type);
}

} // namespace
} // namespace Quillaby
