/*
 * Turns a level file's JSON text into a checked LevelData, or into a message naming the problem.
 * Parse fills the record through the RecordFields tables, then expands Grid, whose rows can only
 * be measured against a Width and Height already read, and has Validate judge the result last. The
 * JsonReader carries the failure state between these steps: once it has failed, no more grid cells
 * are added. Validate needs no reader, so a record made in memory is held to the same rules.
 */
#include "core/LevelReader.h"

#include "core/CellToken.h"
#include "core/JsonReader.h"
#include "core/PowerupFacts.h"
#include "core/ValueRange.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <sstream>

namespace Quillaby
{

template <> struct RecordFields<LevelTileData>
{
    static const std::vector<RecordField<LevelTileData>>& Get()
    {
        static const std::vector<RecordField<LevelTileData>> fields{
            MemberField("TileType", &LevelTileData::TileType),
            MemberField("ColorTileType", &LevelTileData::ColorTileType),
            MemberField("RandomColorTileType", &LevelTileData::RandomColorTileType),
            MemberField("BlockerType", &LevelTileData::BlockerType),
            MemberField("CollectibleType", &LevelTileData::CollectibleType),
            MemberField("SlotType", &LevelTileData::SlotType),
        };
        return fields;
    }
};

template <> struct RecordFields<LevelGoalData>
{
    static const std::vector<RecordField<LevelGoalData>>& Get()
    {
        static const std::vector<RecordField<LevelGoalData>> fields{
            MemberField("Type", &LevelGoalData::Type),
            MemberField("ColorTileType", &LevelGoalData::ColorTileType),
            MemberField("RandomColorTileType", &LevelGoalData::RandomColorTileType),
            MemberField("SlotType", &LevelGoalData::SlotType),
            MemberField("BlockerType", &LevelGoalData::BlockerType),
            MemberField("CollectibleType", &LevelGoalData::CollectibleType),
            MemberField("Amount", &LevelGoalData::Amount),
        };
        return fields;
    }
};

// There is no entry for Boosters, so of the two ways to write a layout only Grid's cell tokens can
// set them.
template <> struct RecordFields<LevelData>
{
    static const std::vector<RecordField<LevelData>>& Get()
    {
        // Grid is not a field of the record: it is read once Width and Height are known.
        static const std::vector<RecordField<LevelData>> fields = WithPowerupFields({
            MemberField("Number", &LevelData::Number),
            MemberField("Width", &LevelData::Width),
            MemberField("Height", &LevelData::Height),
            MemberField("Moves", &LevelData::Moves),
            MemberField("Star1Score", &LevelData::Star1Score),
            MemberField("Star2Score", &LevelData::Star2Score),
            MemberField("Star3Score", &LevelData::Star3Score),
            MemberField("EndGameAward", &LevelData::EndGameAward),
            MemberField("Tiles", &LevelData::Tiles),
            MemberField("Goals", &LevelData::Goals),
            MemberField("AvailableColors", &LevelData::AvailableColors),
            {"Grid", [](JsonReader&, const Platform::JsonValue&, LevelData&) {}},
        });
        return fields;
    }

private:
    // Takes each powerup's key and member pointer from the Powerups table, so a new row there is
    // read from level files without a change here.
    static std::vector<RecordField<LevelData>>
    WithPowerupFields(std::vector<RecordField<LevelData>> fields)
    {
        std::vector<RecordField<LevelData>> offers;
        for (const PowerupFacts& powerup : Powerups)
            offers.push_back(MemberField(powerup.OfferedField, powerup.Offered));
        return InsertedBefore(std::move(fields), "EndGameAward", offers);
    }
};

namespace
{

// Splits on runs of whitespace, so columns may be padded to line up; a blank row gives no tokens
// and then fails the width check.
std::vector<std::string> SplitTokens(const std::string& row)
{
    std::istringstream stream(row);
    std::vector<std::string> tokens;
    for (std::string token; stream >> token;)
    {
        tokens.push_back(token);
    }
    return tokens;
}

void ReadGridRow(JsonReader& reader, const Platform::JsonValue& row, std::int32_t y,
                 LevelData& level)
{
    std::string text;
    reader.Read(row, text);
    const auto tokens = SplitTokens(text);
    // The count is compared before any token is used, so the loop below can index up to Width.
    // With Width 7, a row of six tokens is refused. An earlier failure skips the comparison and
    // keeps its own message.
    if (!reader.Failed() && std::int32_t(tokens.size()) != level.Width)
    {
        reader.Fail(fmt::format("Grid row {}", y),
                    fmt::format("has {} cells, Width is {}", tokens.size(), level.Width));
    }
    for (std::int32_t x = 0; !reader.Failed() && x < level.Width; ++x)
    {
        const auto cell = CellToken::Parse(tokens[std::size_t(x)]);
        if (!cell)
        {
            reader.Fail(
                fmt::format("Grid row {}, column {}", y, x),
                fmt::format("unknown cell \"{}\" ({})", tokens[std::size_t(x)], CellToken::Help()));
            return;
        }
        // Both lists grow together in row order: on a board 7 wide, column 3 of row 2 lands at
        // index 2 * 7 + 3 = 17.
        level.Tiles.push_back(cell->Tile);
        level.Boosters.push_back(cell->Booster);
    }
}

void ReadGrid(JsonReader& reader, const Platform::JsonValue& grid, LevelData& level)
{
    if (!reader.ExpectKind(grid, Platform::JsonValue::Kind::Array))
    {
        return;
    }
    const auto& rows = grid.Elements();
    if (std::int32_t(rows.size()) != level.Height)
    {
        reader.Fail("Grid", fmt::format("has {} rows, Height is {}", rows.size(), level.Height));
        return;
    }
    for (std::int32_t y = 0; !reader.Failed() && y < level.Height; ++y)
    {
        ReadGridRow(reader, rows[std::size_t(y)], y, level);
    }
    const auto hasBooster = [](const auto& booster) { return booster.has_value(); };
    // A grid without a single booster leaves the list empty instead of holding one empty entry per
    // cell; Validate accepts both forms.
    if (std::none_of(level.Boosters.begin(), level.Boosters.end(), hasBooster))
    {
        level.Boosters.clear();
    }
}

std::string CheckSide(std::string_view name, std::int32_t value, std::int32_t minimum)
{
    if (value < minimum || value > LevelData::MaxSide)
    {
        return fmt::format("{}: is {}, must be {} to {}", name, value, minimum, LevelData::MaxSide);
    }
    return {};
}

std::string CheckSides(const LevelData& level)
{
    // Width is reported first when both sides are wrong. A board may be one row high but needs two
    // columns.
    auto problem = CheckSide("Width", level.Width, 2);
    return problem.empty() ? CheckSide("Height", level.Height, 1) : problem;
}

// Decides whether Grid may be read at all. hasTiles says that the key is present, so even an empty
// Tiles list beside Grid is refused. The sides are checked here, ahead of Validate, because
// ReadGrid already compares and loops with them.
void ReadGridField(JsonReader& reader, const Platform::JsonValue& grid, bool hasTiles,
                   LevelData& level)
{
    if (hasTiles)
    {
        reader.Fail("Grid", "give either Tiles or Grid, not both");
    }
    else if (const auto problem = CheckSides(level); !problem.empty())
    {
        reader.Fail("", problem);
    }
    else
    {
        ReadGrid(reader, grid, level);
    }
}

std::string CheckGoals(const LevelData& level)
{
    for (std::size_t i = 0; i < level.Goals.size(); ++i)
    {
        const auto& goal = level.Goals[i];
        const auto index = static_cast<std::int32_t>(goal.RandomColorTileType);
        // Only goals for random colours depend on the colour list: with four colours, indexes 0 to
        // 3 pass and 4 is refused. A negative index becomes a huge std::size_t and fails the same
        // comparison.
        if (goal.Type == GoalType::CollectRandomTiles &&
            std::size_t(index) >= level.AvailableColors.size())
        {
            return fmt::format("Goals[{}].RandomColorTileType: is {}, must be below the {} "
                               "available colours",
                               i, EnumName(goal.RandomColorTileType), level.AvailableColors.size());
        }
    }
    return {};
}

constexpr std::int32_t MaxStarScore = 100'000'000;

constexpr ValueRange<LevelData, std::int32_t> LevelRanges[] = {
    {"Number", &LevelData::Number, 0, 9999},
    {"Moves", &LevelData::Moves, 1, 1'000'000},
    {"Star1Score", &LevelData::Star1Score, 0, MaxStarScore},
    {"Star2Score", &LevelData::Star2Score, 0, MaxStarScore},
    // The score bar is a share of the third star's score.
    {"Star3Score", &LevelData::Star3Score, 1, MaxStarScore},
};

// A goal that leaves Amount out keeps the record's 0 and is refused by this minimum.
constexpr ValueRange<LevelGoalData, std::int32_t> GoalRanges[] = {
    {"Amount", &LevelGoalData::Amount, 1, 100'000'000},
};

} // namespace

namespace LevelReader
{

std::string CheckNumber(const LevelData& level, std::int32_t fileNumber)
{
    if (level.Number != fileNumber)
    {
        return fmt::format("Number: is {}, the file name says {}", level.Number, fileNumber);
    }
    return {};
}

// Stops at the first problem, and the order matters: the sides are known to be in range before
// they are multiplied, and an empty colour list gets its own message before CheckGoals could blame
// a goal for it.
std::string Validate(const LevelData& level)
{
    if (auto problem = CheckSides(level); !problem.empty())
    {
        return problem;
    }
    const auto cells = std::size_t(level.Width) * std::size_t(level.Height);
    if (level.Tiles.size() != cells)
    {
        return fmt::format("Tiles: has {} cells, Width x Height is {}", level.Tiles.size(), cells);
    }
    // An empty list means no boosters; otherwise it needs one entry per cell, 49 on a 7 x 7 board.
    if (!level.Boosters.empty() && level.Boosters.size() != cells)
    {
        return fmt::format("Boosters: has {} cells, Width x Height is {}", level.Boosters.size(),
                           cells);
    }
    if (level.AvailableColors.empty())
    {
        return "AvailableColors: is empty, a level needs at least one colour";
    }
    if (auto problem = CheckGoals(level); !problem.empty())
    {
        return problem;
    }
    if (auto problem = CheckRanges(level, LevelRanges); !problem.empty())
    {
        return problem;
    }
    return CheckEachRanges(level.Goals, "Goals", GoalRanges);
}

// "0.json" gives 0, while "007.json" is refused for its leading zeros. The extension is compared
// with its case, so "12.JSON" is refused too.
std::optional<std::int32_t> NumberOfFile(const std::filesystem::path& file)
{
    const auto stem = file.stem().string();
    if (file.extension() != ".json" || stem.empty() || (stem.size() > 1 && stem[0] == '0'))
    {
        return std::nullopt;
    }
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    // std::from_chars stops at the first character it cannot use, so "12a" yields 12 and is caught
    // only by the comparison with the end; a number too large for std::int32_t sets the error.
    if (error != std::errc() || end != stem.data() + stem.size() || number < 0)
    {
        return std::nullopt;
    }
    return number;
}

LoadResult<LevelData> Parse(std::string_view text, std::string_view source,
                            std::optional<std::int32_t> fileNumber)
{
    JsonReader reader{std::string(source)};
    LevelData level;
    if (const auto document = reader.ParseDocument(text))
    {
        reader.Read(*document, level);
        // Grid waits until the whole record is read, so Width and Height may stand anywhere in the
        // file, even after it.
        if (const auto* grid = document->Find("Grid"); grid != nullptr && !reader.Failed())
        {
            ReadGridField(reader, *grid, document->Find("Tiles") != nullptr, level);
        }
    }
    return reader.Finish(std::move(level),
                         [fileNumber](const LevelData& record)
                         {
                             // The file's number is compared only once the level itself is valid.
                             // The condition asks whether a number was given, not whether it is
                             // nonzero, so level 0 is compared too.
                             auto problem = Validate(record);
                             return problem.empty() && fileNumber ? CheckNumber(record, *fileNumber)
                                                                  : problem;
                         });
}

} // namespace LevelReader

} // namespace Quillaby
