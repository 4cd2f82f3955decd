/*
 * Joins the JSON parts written by sharded bot runs back into whole runs. RunBotMerge parses its
 * arguments, reads the files into ShardParts, passes them together to MergeShards and prints the
 * resulting figures as one JSON line, after writing a report if a folder was given. MergeShards
 * groups the parts by run, MergeRun checks that a group is complete, and Joined puts the plays of
 * one level back in order. A failure travels up as an empty optional with its reason in a shared
 * error string, which ends on standard error with exit code 2.
 */
#include "BotMerge.h"

#include "BotReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Quillaby::Sim
{

namespace
{

constexpr int BadInput = 2;

int Fail(const std::string& error)
{
    std::fprintf(stderr, "quillaby-sim bot-merge: %s\n", error.c_str());
    return BadInput;
}

struct MergeArguments
{
    std::vector<std::string> Files;
    std::filesystem::path ReportFolder;
    std::filesystem::path CompareFile;
};

// The error string must be empty on entry, since the last line takes any text in it as failure.
// Whatever does not start with two dashes is a shard file, so files and options may be mixed in
// any order.
std::optional<MergeArguments> ParseMergeArguments(const std::vector<std::string>& args,
                                                  std::string& error)
{
    MergeArguments out;
    for (std::size_t at = 0; at < args.size(); ++at)
    {
        const std::string& arg = args[at];
        if (arg == "--report" || arg == "--compare")
        {
            // The value is the next argument, taken by the increment below, which also keeps the
            // loop from reading it again as a file.
            if (at + 1 >= args.size())
            {
                error = arg + " needs a value";
                return std::nullopt;
            }
            (arg == "--report" ? out.ReportFolder : out.CompareFile) = args[++at];
        }
        else if (arg.starts_with("--"))
        {
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
        else
            out.Files.push_back(arg);
    }
    if (out.Files.empty())
        error = "give the JSON files of the shards";
    else if (!out.CompareFile.empty() && out.ReportFolder.empty())
        error = "--compare needs --report";
    return error.empty() ? std::optional(out) : std::nullopt;
}

std::optional<ShardPart> ReadPart(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(file, nullptr, false);
    // With exceptions turned off, malformed text gives a discarded value, which has to be caught
    // before ReadShardJson looks at it.
    auto part = json.is_discarded() ? std::nullopt : ReadShardJson(json, error);
    if (!part)
        error = path + ": " + (json.is_discarded() ? "not JSON" : error);
    return part;
}

// Puts the parts of one level run together in play order.
std::optional<BotLevelRun> Joined(const std::vector<const BotLevelRun*>& pieces, int plays,
                                  std::string& error)
{
    // This copy already carries the seconds and heat of the first piece, so the loop adds those
    // from the later pieces only.
    BotLevelRun whole = *pieces.front();
    // Plays are sorted through pointers into the caller's pieces, not into the copy, whose own
    // list is cleared before it is refilled.
    std::vector<std::pair<int, const BotPlay*>> numbered;
    for (const BotLevelRun* piece : pieces)
    {
        // Pieces are paired by position alone, so this catches shards that were run over different
        // level lists. Equal heat sizes are also what lets the cells be added one by one.
        if (piece->Level != whole.Level || piece->Policy != whole.Policy ||
            piece->ChainHeat.size() != whole.ChainHeat.size())
        {
            error = "the parts hold other levels at the same place";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < piece->Plays.size(); ++i)
            numbered.emplace_back(piece->PlayNumbers[i], &piece->Plays[i]);
        if (piece == pieces.front())
            continue;
        whole.Seconds += piece->Seconds;
        for (std::size_t cell = 0; cell < whole.ChainHeat.size(); ++cell)
        {
            whole.ChainHeat[cell] += piece->ChainHeat[cell];
            whole.BlastHeat[cell] += piece->BlastHeat[cell];
        }
    }
    std::sort(numbered.begin(), numbered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    whole.PlayNumbers.clear();
    whole.Plays.clear();
    for (std::size_t i = 0; i < numbered.size(); ++i)
    {
        // Once sorted, each play number must equal its position. Numbers 0, 1, 3 fail at position
        // 2 because play 2 is absent, and 0, 1, 1 fail there because play 1 came twice.
        if (numbered[i].first != int(i))
        {
            error = "level " + std::to_string(whole.Level) + ": play " + std::to_string(i) +
                    " is missing or given twice";
            return std::nullopt;
        }
        whole.PlayNumbers.push_back(int(i));
        whole.Plays.push_back(*numbered[i].second);
    }
    // Plays absent at the end pass the check above: 0 to 7 are in order, yet a run of 10 plays
    // needs two more.
    if (int(numbered.size()) != plays)
    {
        error = "level " + std::to_string(whole.Level) + ": " + std::to_string(numbered.size()) +
                " plays where the run has " + std::to_string(plays);
        return std::nullopt;
    }
    return whole;
}

// The level runs of the parts of one run, every index from 1 to the count once.
std::optional<std::vector<BotLevelRun>> MergeRun(const std::vector<const ShardPart*>& parts,
                                                 std::string& error)
{
    // There must be at least one part, as the first sets the shard count, the plays and the number
    // of levels for the others. Shard indices start at 1, hence the subtraction when marking them
    // as seen.
    const int count = parts.front()->Count;
    std::vector<bool> seen(std::size_t(count), false);
    for (const ShardPart* part : parts)
    {
        if (seen[std::size_t(part->Index - 1)] ||
            part->Levels.size() != parts.front()->Levels.size())
        {
            error = "shard " + std::to_string(part->Index) + "/" + std::to_string(count) +
                    " is given twice or holds other levels";
            return std::nullopt;
        }
        seen[std::size_t(part->Index - 1)] = true;
    }
    if (const auto missing = std::find(seen.begin(), seen.end(), false); missing != seen.end())
    {
        error = "shard " + std::to_string(missing - seen.begin() + 1) + "/" +
                std::to_string(count) + " is missing";
        return std::nullopt;
    }
    const int plays = parts.front()->Plays;
    std::vector<BotLevelRun> runs;
    for (std::size_t at = 0; at < parts.front()->Levels.size(); ++at)
    {
        std::vector<const BotLevelRun*> pieces;
        for (const ShardPart* part : parts)
            pieces.push_back(&part->Levels[at]);
        auto joined = Joined(pieces, plays, error);
        if (!joined)
            return std::nullopt;
        runs.push_back(std::move(*joined));
    }
    return runs;
}

} // namespace

std::optional<std::vector<BotLevelRun>> MergeShards(const std::vector<ShardPart>& parts,
                                                    std::string& error)
{
    // A group is created with its first part in it, so front() is valid on each. Groups keep the
    // order in which their runs first appear, which later decides the order within a level.
    std::vector<std::vector<const ShardPart*>> byRun;
    for (const ShardPart& part : parts)
    {
        const auto same =
            std::find_if(byRun.begin(), byRun.end(),
                         [&part](const auto& run) { return run.front()->Run == part.Run; });
        if (same == byRun.end())
            byRun.push_back({&part});
        else
            same->push_back(&part);
    }
    std::vector<std::vector<BotLevelRun>> merged;
    for (const auto& run : byRun)
    {
        auto levels = MergeRun(run, error);
        if (!levels)
            return std::nullopt;
        merged.push_back(std::move(*levels));
    }
    // Runs may have different lengths. If run A has three levels and run B two, the result is A1,
    // B1, A2, B2, A3, with the bounds check skipping B in the last round.
    std::size_t longest = 0;
    for (const auto& run : merged)
        longest = std::max(longest, run.size());
    std::vector<BotLevelRun> out;
    for (std::size_t at = 0; at < longest; ++at)
        for (auto& run : merged)
            if (at < run.size())
                out.push_back(std::move(run[at]));
    return out;
}

int RunBotMerge(const std::vector<std::string>& args)
{
    std::string error;
    const auto arguments = ParseMergeArguments(args, error);
    if (!arguments)
        return Fail(error);
    std::vector<ShardPart> parts;
    for (const std::string& file : arguments->Files)
    {
        auto part = ReadPart(file, error);
        if (!part)
            return Fail(error);
        parts.push_back(std::move(*part));
    }
    const auto runs = MergeShards(parts, error);
    if (!runs)
        return Fail(error);
    // Seconds add up over the shards, so the rate is per second of summed shard time, even if
    // shards ran side by side: two shards of 100 plays in 10 s each give 200 / 20 = 10.
    double seconds = 0.0;
    long long plays = 0;
    int jobs = 0;
    for (const BotLevelRun& run : *runs)
    {
        seconds += run.Seconds;
        plays += (long long)run.Plays.size();
    }
    for (const ShardPart& part : parts)
        jobs += part.Jobs;
    const double perSecond = seconds > 0.0 ? double(plays) / seconds : 0.0;
    // Written before anything is printed, so a failed report leaves standard output empty.
    if (!arguments->ReportFolder.empty() &&
        !WriteBotReport(arguments->ReportFolder, *runs, perSecond, jobs, arguments->CompareFile,
                        error))
        return Fail(error);
    std::printf("%s\n", RunFiguresJson(*runs, perSecond, jobs).dump().c_str());
    return 0;
}

} // namespace Quillaby::Sim
