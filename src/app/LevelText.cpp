/*
 * Builds the JSON text of a level by hand with fmt, which fixes the order of the fields and the
 * line breaks. Format first turns the grid rows, goals and colours into lists of items, then puts
 * them into one template, with small helpers for the parts that repeat.
 */
#include "app/LevelText.h"

#include "core/CellToken.h"
#include "core/PowerupFacts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <vector>

namespace Quillaby::LevelText
{

namespace
{

// Nothing is escaped, so the text must hold no quotes or backslashes.
std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string Goal(const LevelGoalData& goal)
{
    // Every kind's field is written whatever the goal's Type, so the unused ones survive too.
    // Doubled braces print as single ones.
    return fmt::format(
        R"({{"Type": {}, "ColorTileType": {}, "RandomColorTileType": {}, )"
        R"("SlotType": {}, "BlockerType": {}, "CollectibleType": {}, "Amount": {}}})",
        int(goal.Type), int(goal.ColorTileType), int(goal.RandomColorTileType), int(goal.SlotType),
        int(goal.BlockerType), int(goal.CollectibleType), goal.Amount);
}

// The offer flags as record fields, each on a line of its own.
std::string Offers(const LevelData& level)
{
    std::string offers;
    // Each entry ends with its own comma and line break, so the result fits straight between
    // Star3Score and EndGameAward, even when empty.
    for (const PowerupFacts& powerup : Powerups)
        offers += fmt::format("  \"{}\": {},\n", powerup.OfferedField, level.*powerup.Offered);
    return offers;
}

// A list with an item a line, so a designer's diff shows the row that changed.
std::string Lines(const std::vector<std::string>& items)
{
    // The separator goes only between items, as JSON allows no comma after the last one.
    return items.empty() ? "[]" : fmt::format("[\n    {}\n  ]", fmt::join(items, ",\n    "));
}

} // namespace

std::string Format(const LevelData& level)
{
    std::vector<std::string> rows;
    for (const std::string& row : CellToken::FormatGrid(level))
        rows.push_back(Quoted(row));
    std::vector<std::string> goals;
    for (const LevelGoalData& goal : level.Goals)
        goals.push_back(Goal(goal));
    std::vector<int> colors;
    for (const ColorTileType color : level.AvailableColors)
        colors.push_back(int(color));
    // The text ends at the closing brace without a line break; the editor's Save adds it.
    return fmt::format("{{\n"
                       "  \"Number\": {},\n  \"Width\": {},\n  \"Height\": {},\n"
                       "  \"Moves\": {},\n  \"Star1Score\": {},\n  \"Star2Score\": {},\n"
                       "  \"Star3Score\": {},\n{}  \"EndGameAward\": {},\n"
                       "  \"Grid\": {},\n  \"Goals\": {},\n  \"AvailableColors\": [{}]\n}}",
                       level.Number, level.Width, level.Height, level.Moves, level.Star1Score,
                       level.Star2Score, level.Star3Score, Offers(level), level.EndGameAward,
                       Lines(rows), Lines(goals), fmt::join(colors, ", "));
}

} // namespace Quillaby::LevelText
