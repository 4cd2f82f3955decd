/*
 * Turns the words after "bot" into a BotArguments, or into nothing plus a message in error.
 * ParseBotArguments walks the words with a Reader cursor and ReadOption stores one option per
 * call. Rules between options are checked only once all are read, so they hold in whatever order
 * the options were given. The last step settles the level list, taking it from a folder through
 * LevelFilesIn when one was named. The first problem found ends the parse.
 */
#include "BotArguments.h"

#include <algorithm>
#include <charconv>

namespace Quillaby::Sim
{

namespace
{

constexpr int MostPlays = 10'000'000;
constexpr int MostJobs = 256;
constexpr int MostPowerups = 1000;
constexpr int MostSearchBudget = 10'000'000;

// from_chars must consume the whole text, so "12x", " 12" and "+12" fail, as does a value too
// large for T; "-1" fails for an unsigned T.
template <class T> std::optional<T> ParseNumber(const std::string& text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return value;
}

// Both ends of the range are allowed; the floor is 1, so an explicit "0" is refused.
std::optional<int> ParseCount(const std::string& option, const std::string& text, int most,
                              std::string& error)
{
    const auto value = ParseNumber<int>(text);
    if (!value || *value < 1 || *value > most)
    {
        error =
            option + ": \"" + text + "\" is not a whole number from 1 to " + std::to_string(most);
        return std::nullopt;
    }
    return value;
}

// Forward-only cursor over the arguments. It keeps a reference, so the vector must outlive it, and
// Next does no bounds check: call it only after Done or HasValue has shown that a word is left.
class Reader
{
public:
    explicit Reader(const std::vector<std::string>& args) : args(args) {}

    bool Done() const { return at >= args.size(); }
    const std::string& Next() { return args[at++]; }
    // Only a leading "--" marks an option, so "-3" counts as a value and is left for the number
    // parsing to judge.
    bool HasValue() const { return at < args.size() && !args[at].starts_with("--"); }
    // The value after `option`, or nothing with the reason in `error`.
    std::optional<std::string> Value(const std::string& option, std::string& error)
    {
        if (!HasValue())
        {
            error = option + " needs a value";
            return std::nullopt;
        }
        return Next();
    }

private:
    const std::vector<std::string>& args;
    std::size_t at = 0;
};

// error must come in empty: the --level branch judges its success by it.
bool ReadOption(const std::string& option, Reader& reader, BotArguments& out, std::string& error)
{
    if (option == "--json")
    {
        out.Json = true;
        return true;
    }
    if (option == "--level")
    {
        if (!reader.HasValue())
            error = "--level needs at least one file";
        // Takes every word up to the next option; a repeated --level adds to the list.
        while (reader.HasValue())
            out.Levels.emplace_back(reader.Next());
        return error.empty();
    }
    // The options below take exactly one value each, read before the name is matched.
    const auto value = reader.Value(option, error);
    if (!value)
        return false;
    if (option == "--levels")
        out.LevelsFolder = *value;
    else if (option == "--report")
        out.ReportFolder = *value;
    else if (option == "--compare")
        out.CompareFile = *value;
    else if (option == "--journal")
        out.JournalFolder = *value;
    else if (option == "--shard")
    {
        out.Shard = BotShard::Parse(*value);
        if (!out.Shard)
            error = "--shard: \"" + *value + "\" is not I/N with 1 <= I <= N";
        return bool(out.Shard);
    }
    else if (option == "--config")
        out.Config = *value;
    else if (option == "--plays" || option == "--jobs" || option == "--powerups" ||
             option == "--search-budget")
    {
        // A reference into out, written only after the count passed its check, so a refused value
        // changes nothing. The last arm stands for --search-budget here and in the limits below,
        // so another count option needs its own arm in both.
        int& target = option == "--plays"      ? out.Plays
                      : option == "--jobs"     ? out.Jobs
                      : option == "--powerups" ? out.Powerups
                                               : out.Policy.SearchBudget;
        const int most = option == "--plays"      ? MostPlays
                         : option == "--jobs"     ? MostJobs
                         : option == "--powerups" ? MostPowerups
                                                  : MostSearchBudget;
        const auto count = ParseCount(option, *value, most, error);
        if (!count)
            return false;
        target = *count;
    }
    else if (option == "--seed")
    {
        const auto seed = ParseNumber<std::uint32_t>(*value);
        if (!seed)
            error = "--seed: \"" + *value + "\" is not a whole number from 0 to 4294967295";
        // The fallback is never used for a run: a failed parse returns false and the caller drops
        // out.
        out.Seed = seed.value_or(0);
        return bool(seed);
    }
    else if (option == "--policy")
    {
        const auto policy = ChainPolicy::Parse(*value);
        if (!policy)
            error = "--policy: \"" + *value + "\" is not greedy, strong, random or mixed";
        out.Policy.Strategy = policy.value_or(ChainPolicy::Kind::Greedy);
        return bool(policy);
    }
    else if (option == "--greedy-chance" || option == "--tune-moves")
    {
        const auto share = ParseNumber<double>(*value);
        if (!share || *share < 0.0 || *share > 1.0)
        {
            error = option + ": \"" + *value + "\" is not a number from 0 to 1";
            return false;
        }
        // TuneTarget is an optional, so a target of 0 still counts as set in the later checks.
        if (option == "--tune-moves")
            out.TuneTarget = *share;
        else
            out.Policy.GreedyChance = *share;
    }
    else
    {
        error = "unknown option \"" + option + "\"";
        return false;
    }
    return true;
}

} // namespace

std::optional<BotArguments> ParseBotArguments(const std::vector<std::string>& args,
                                              std::string& error)
{
    BotArguments out;
    Reader reader(args);
    while (!reader.Done())
    {
        const std::string& option = reader.Next();
        if (!ReadOption(option, reader, out, error))
            return std::nullopt;
    }
    if (out.Shard && !out.ReportFolder.empty())
    {
        error = "--report draws a whole run: give it to bot-merge with the shards' files";
        return std::nullopt;
    }
    if (out.TuneTarget && (out.Shard || !out.ReportFolder.empty()))
    {
        error = "--tune-moves plays on one machine and reports no charts";
        return std::nullopt;
    }
    // A roll-out plays on the play's own game, which would enter its journal.
    if (!out.JournalFolder.empty() &&
        (out.Policy.Strategy == ChainPolicy::Kind::Strong || out.TuneTarget))
    {
        error = "--journal keeps greedy, random and mixed plays, not strong ones or a tuning";
        return std::nullopt;
    }
    if (!out.CompareFile.empty() && out.ReportFolder.empty())
    {
        error = "--compare needs --report";
        return std::nullopt;
    }
    // True when both are missing or both are given. It must run before the folder is expanded into
    // Levels, or every --levels call would look like both.
    if (out.Levels.empty() == out.LevelsFolder.empty())
    {
        error = "give either --level FILE... or --levels DIR";
        return std::nullopt;
    }
    if (!out.LevelsFolder.empty())
    {
        out.Levels = LevelFilesIn(out.LevelsFolder);
        if (out.Levels.empty())
        {
            error = "--levels: " + out.LevelsFolder.string() + " holds no level file N.json";
            return std::nullopt;
        }
    }
    return out;
}

std::vector<std::filesystem::path> LevelFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::pair<int, std::filesystem::path>> found;
    std::error_code problem;
    // With the error_code form, a folder that cannot be opened yields no entries, so the result is
    // empty and ParseBotArguments reports that it holds no level file.
    for (const auto& entry : std::filesystem::directory_iterator(folder, problem))
    {
        const auto number = ParseNumber<int>(entry.path().stem().string());
        if (entry.path().extension() == ".json" && number && entry.is_regular_file())
            found.emplace_back(*number, entry.path());
    }
    // Pairs compare by number first, so 2.json comes before 10.json; equal numbers, as in 1.json
    // and 01.json, fall back to the path.
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> files;
    for (auto& [number, path] : found)
        files.push_back(std::move(path));
    return files;
}

} // namespace Quillaby::Sim
