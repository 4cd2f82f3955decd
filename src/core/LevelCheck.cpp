/*
 * Walks an assets folder and collects what would stop its levels or shop from working, as lines of
 * text that each name a file. Each level file passes through reading, parsing and then the design
 * checks, and a stage that fails ends the work on that file but not on the others. The
 * configuration follows the same path and is then compared with the test store's products.
 * Findings gather in one shared report, where problems decide the exit code and warnings are only
 * printed.
 */
#include "core/LevelCheck.h"

#include "core/ChainSearch.h"
#include "core/ConfigReader.h"
#include "core/GoalFeasibility.h"
#include "core/LevelReader.h"
#include "platform/resources/JsonParseResult.h"
#include "platform/resources/JsonValue.h"
#include "platform/resources/Resources.h"
#include "platform/services/TestStoreCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>
#include <optional>

namespace Quillaby::LevelCheck
{

namespace
{

namespace fs = std::filesystem;

// Holds the folder and the growing report for a single pass. Run moves the report out, so a
// Checker is good for one Run; CheckAll makes a fresh one per call.
class Checker
{
public:
    explicit Checker(const fs::path& assetRoot) : root(assetRoot) {}

    // The two halves don't depend on each other: a broken level never keeps the configuration from
    // being checked. Their order only sets the order of the lines in the report.
    Report Run()
    {
        CheckLevels();
        CheckConfiguration();
        return std::move(report);
    }

private:
    // Messages show the path from the assets folder down, with forward slashes on all platforms:
    // with the root /work/assets, the file /work/assets/levels/12.json is named
    // assets/levels/12.json.
    std::string Name(const fs::path& file) const
    {
        return (root.filename() / file.lexically_relative(root)).generic_string();
    }

    void Problem(std::string message) { report.Problems.push_back(std::move(message)); }
    void Warning(std::string message) { report.Warnings.push_back(std::move(message)); }

    std::vector<fs::path> LevelFiles()
    {
        std::vector<fs::path> files;
        std::error_code error;
        // With the error code passed, a folder that can't be opened gives an empty loop instead of
        // an exception, and the code is reported below. CheckNumbering then adds its own line
        // about the folder holding no level file.
        for (const auto& entry : fs::directory_iterator(root / "levels", error))
        {
            // Notes for designers (README.md) live beside the levels.
            if (entry.path().extension() != ".md")
                files.push_back(entry.path());
        }
        if (error)
        {
            Problem(fmt::format("{}: cannot list the folder: {}", Name(root / "levels"),
                                error.message()));
        }
        // Directory order is unspecified, so sorting keeps the report the same from run to run.
        // This is path order, which puts 10.json before 2.json; CheckNumbering therefore sorts the
        // numbers again by value.
        std::sort(files.begin(), files.end());
        return files;
    }

    void CheckLevels()
    {
        std::vector<std::int32_t> numbers;
        for (const auto& file : LevelFiles())
        {
            if (const auto number = LevelReader::NumberOfFile(file))
            {
                CheckLevel(file, *number);
                // Recorded even when CheckLevel found the content bad, so that a broken 3.json is
                // reported for what is wrong in it and not also as a gap in the numbering.
                numbers.push_back(*number);
            }
            else
            {
                Problem(fmt::format("{}: the file name is not a level number (expected "
                                    "<number>.json, e.g. 12.json)",
                                    Name(file)));
            }
        }
        CheckNumbering(numbers);
    }

    void CheckLevel(const fs::path& file, std::int32_t number)
    {
        // Counted before the file is read, so the total includes levels that turn out to be
        // unreadable or invalid.
        ++report.LevelsChecked;
        const auto text = Platform::ReadTextFile(file, Platform::Resources::MaxTextBytes);
        if (!text.Text)
        {
            Problem(fmt::format("{}: {}", Name(file), text.Error));
            return;
        }
        // The number from the file name goes along so that the reader can hold the record's own
        // Number against it. The checks below need a parsed level, hence the early return on
        // failure.
        const auto level = LevelReader::Parse(*text.Text, Name(file), number);
        if (!level.Ok())
        {
            Problem(level.Error);
            return;
        }
        for (const auto& problem : GoalFeasibility::Check(*level.Value))
        {
            Problem(fmt::format("{}: {}", Name(file), problem));
        }
        CheckStarOrder(file, *level.Value);
        if (!CanEverHoldChain(*level.Value))
        {
            Problem(fmt::format("{}: Grid: no three cells that take colour tiles touch, so no "
                                "chain can ever be made",
                                Name(file)));
        }
    }

    // A higher star for a lower score: the stars would come all at once.
    void CheckStarOrder(const fs::path& file, const LevelData& level)
    {
        // Equal scores pass: 1000, 1000, 2000 gives no warning, while 1000, 3000, 2000 does.
        if (level.Star1Score <= level.Star2Score && level.Star2Score <= level.Star3Score)
            return;
        Warning(fmt::format("{}: Star1Score {}, Star2Score {} and Star3Score {} are not in "
                            "rising order, so a score that earns one star may earn all three",
                            Name(file), level.Star1Score, level.Star2Score, level.Star3Score));
    }

    // Colour tiles only ever stand where the opening puts colour, random colour
    // or empty cells; blockers, collectibles and holes never become colour.
    static bool CanEverHoldChain(const LevelData& level)
    {
        std::vector<std::int32_t> cells;
        for (const LevelTileData& tile : level.Tiles)
        {
            const bool colour = tile.TileType == TileType::Color ||
                                tile.TileType == TileType::RandomColor ||
                                tile.TileType == TileType::Empty;
            cells.push_back(colour ? 0 : ChainSearch::NoColor);
        }
        return ChainSearch::CanHoldChain(cells, level.Width, level.Height);
    }

    // The level map offers level n + 1 only when it exists, so a gap hides every later level.
    void CheckNumbering(std::vector<std::int32_t> numbers)
    {
        if (numbers.empty())
        {
            Problem(fmt::format("{}: holds no level file", Name(root / "levels")));
            return;
        }
        std::sort(numbers.begin(), numbers.end());
        for (std::size_t i = 0; i < numbers.size(); ++i)
        {
            // After sorting, entry i must hold i + 1. For 1, 2, 4 the check stops at i = 2, where
            // 4 is not 3, and reports level 3 as missing. Only the first gap is named, since the
            // entries after it would all be off as well.
            if (numbers[i] != std::int32_t(i) + 1)
            {
                Problem(fmt::format("{}: levels must be numbered 1, 2, 3... without gaps; "
                                    "level {} is missing",
                                    Name(root / "levels"), i + 1));
                return;
            }
        }
    }

    void CheckConfiguration()
    {
        const auto file = root / "config" / "game.json";
        const auto text = Platform::ReadTextFile(file, Platform::Resources::MaxTextBytes);
        if (!text.Text)
        {
            Problem(fmt::format("{}: {}", Name(file), text.Error));
            return;
        }
        const auto config = ConfigReader::Parse(*text.Text, Name(file));
        if (!config.Ok())
        {
            Problem(config.Error);
            return;
        }
        // Reached only with a valid configuration, because the packs to compare come from the
        // parsed record.
        CheckPacksAreSold(file, *config.Value);
    }

    // The shop offers every pack; one the store does not sell always fails.
    void CheckPacksAreSold(const fs::path& configFile, const GameConfiguration& config)
    {
        const auto file = root / "config" / "test-store.json";
        const auto text = Platform::ReadTextFile(file, Platform::Resources::MaxTextBytes);
        // An unreadable file yields an empty parse result, so that a read failure and a JSON
        // failure share the branch below; the message then takes its reason from whichever step
        // failed.
        const auto parsed =
            text.Text ? Platform::JsonValue::Parse(*text.Text) : Platform::JsonParseResult{};
        if (!parsed.Value)
        {
            Problem(fmt::format("{}: {}", Name(file), text.Text ? parsed.Error : text.Error));
            return;
        }
        std::vector<std::string> problems;
        // Entries the catalogue reader complains about are reported, and the packs are still
        // compared with the products it did return.
        const auto products = Platform::Commerce::TestStoreCatalogue::Read(*parsed.Value, problems);
        for (const auto& problem : problems)
            Problem(fmt::format("{}: {}", Name(file), problem));
        // The index in the message counts from 0, so IapItems[0] is the first pack in the file.
        for (std::size_t i = 0; i < config.IapItems.size(); ++i)
        {
            const std::string& id = config.IapItems[i].StoreId;
            const bool sold = std::any_of(products.begin(), products.end(),
                                          [&id](const auto& product) { return product.Id == id; });
            if (!sold)
                Problem(fmt::format("{}: IapItems[{}].StoreId \"{}\" is not sold by {}, so the "
                                    "shop's pack would always fail",
                                    Name(configFile), i, id, Name(file)));
        }
    }

    fs::path root;
    Report report;
};

} // namespace

Report CheckAll(const std::filesystem::path& assetRoot)
{
    return Checker(assetRoot).Run();
}

int PrintReport(const std::filesystem::path& assetRoot, std::string_view whenNone)
{
    // An empty path means no folder was found. That message goes to stderr, while findings go to
    // stdout. The text is a string_view, which need not end in a null character, so its length is
    // passed to the format.
    if (assetRoot.empty())
    {
        std::fprintf(stderr, "%.*s\n", int(whenNone.size()), whenNone.data());
        return 2;
    }
    const Report report = CheckAll(assetRoot);
    for (const auto& problem : report.Problems)
        std::printf("%s\n", problem.c_str());
    for (const auto& warning : report.Warnings)
        std::printf("warning: %s\n", warning.c_str());
    // Warnings are already printed by now and don't affect the result: a report with warnings
    // alone still ends in the summary line and 0.
    if (!report.Problems.empty())
    {
        std::printf("%zu problem(s) in %s\n", report.Problems.size(), assetRoot.string().c_str());
        return 1;
    }
    std::printf("%d levels and the configuration are valid (%s)\n", report.LevelsChecked,
                assetRoot.string().c_str());
    return 0;
}

} // namespace Quillaby::LevelCheck
