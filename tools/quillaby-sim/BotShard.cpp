/*
 * Carries a bot shard's results through JSON and deals out which plays a shard runs.
 * BotShard::Parse reads an "I/N" choice, and PlayNumbers then picks that part's plays of each
 * level. ShardJson writes the settings of the run, the job count and every play; ReadShardJson
 * turns such JSON back into a ShardPart, or an error text. The writing and reading helpers mirror
 * each other, so a change to a key or to a row's layout has to be made on both sides.
 */
#include "BotShard.h"

#include "BotArguments.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Quillaby::Sim
{

namespace
{

// Bounds the count both in Parse and in ReadShardJson, so the two accept the same shards.
constexpr int MostShards = 1'000'000;

// Takes the whole text or nothing: "12" gives 12, while "12x", " 12", "+12" and an empty text give
// nothing. A minus sign is accepted, so callers check the range.
std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const auto [stop, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || stop != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// One play as a row: [number, won, stuck, moves left, score, stars, boosters
// made, boosters detonated, dead boards, moves, powerups used].
nlohmann::json PlayRow(int number, const BotPlay& play)
{
    // The place in the row is the only label a value has. PlayOfRow reads by the same indices, so
    // a new field belongs at the end and in both functions.
    return {number,          play.Won,   play.Stuck,        play.MovesLeft,
            play.Score,      play.Stars, play.BoostersMade, play.BoostersDetonated,
            play.DeadBoards, play.Moves, play.PowerupsUsed};
}

BotPlay PlayOfRow(const nlohmann::json& row)
{
    // Starts at index 1, because LevelRunOf reads the play's number at index 0 itself. A row that
    // is too short makes at() throw, which ReadShardJson reports.
    BotPlay play;
    play.Won = row.at(1).get<bool>();
    play.Stuck = row.at(2).get<bool>();
    play.MovesLeft = row.at(3).get<int>();
    play.Score = row.at(4).get<int>();
    play.Stars = row.at(5).get<int>();
    play.BoostersMade = row.at(6).get<int>();
    play.BoostersDetonated = row.at(7).get<int>();
    play.DeadBoards = row.at(8).get<int>();
    play.Moves = row.at(9).get<int>();
    play.PowerupsUsed = row.at(10).get<int>();
    return play;
}

nlohmann::json LevelRunJson(const BotLevelRun& run)
{
    nlohmann::json plays = nlohmann::json::array();
    // PlayNumbers and Plays run in parallel: entry i of one is the number of the play at entry i
    // of the other.
    for (std::size_t i = 0; i < run.Plays.size(); ++i)
        plays.push_back(PlayRow(run.PlayNumbers[i], run.Plays[i]));
    return {{"level", run.Level},
            {"policy", ChainPolicy::Name(run.Policy)},
            {"width", run.Width},
            {"height", run.Height},
            {"star_scores", run.StarScores},
            {"seconds", run.Seconds},
            {"chain_heat", run.ChainHeat},
            {"blast_heat", run.BlastHeat},
            {"plays", std::move(plays)}};
}

BotLevelRun LevelRunOf(const nlohmann::json& json)
{
    BotLevelRun run;
    run.Level = json.at("level").get<int>();
    const auto policy = ChainPolicy::Parse(json.at("policy").get<std::string>());
    if (!policy)
        throw std::invalid_argument("unknown policy " + json.at("policy").dump());
    run.Policy = *policy;
    run.Width = json.at("width").get<int>();
    run.Height = json.at("height").get<int>();
    run.StarScores = json.at("star_scores").get<std::array<int, 3>>();
    run.Seconds = json.at("seconds").get<double>();
    run.ChainHeat = json.at("chain_heat").get<std::vector<int>>();
    run.BlastHeat = json.at("blast_heat").get<std::vector<int>>();
    // Both maps hold one value per cell, so a board 9 wide and 8 high needs 72 in each.
    if (run.ChainHeat.size() != std::size_t(run.Width * run.Height) ||
        run.BlastHeat.size() != run.ChainHeat.size())
        throw std::invalid_argument("heat maps of another size than the board");
    for (const auto& row : json.at("plays"))
    {
        run.PlayNumbers.push_back(row.at(0).get<int>());
        run.Plays.push_back(PlayOfRow(row));
    }
    return run;
}

} // namespace

std::optional<BotShard> BotShard::Parse(const std::string& text)
{
    const auto slash = text.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    // The split is at the first slash. In "2/3/4" the count would be "3/4", which WholeNumber
    // refuses.
    const auto index = WholeNumber(std::string_view(text).substr(0, slash));
    const auto count = WholeNumber(std::string_view(text).substr(slash + 1));
    if (!index || !count || *count < 1 || *count > MostShards || *index < 1 || *index > *count)
        return std::nullopt;
    return BotShard{*index, *count};
}

std::vector<int> BotShard::PlayNumbers(int levelIndex, int plays) const
{
    std::vector<int> numbers;
    // Widened before multiplying, so a large level index times many plays does not overflow int.
    const long long first = (long long)levelIndex * plays;
    // Plays are numbered through all levels and dealt round by remainder. With 5 plays a level,
    // shard 2/3 takes remainder 1: plays 1 and 4 of level 0, and of level 1, whose first overall
    // number is 5, only play 2 (7 % 3 = 1).
    for (int play = 0; play < plays; ++play)
        if ((first + play) % Count == Index - 1)
            numbers.push_back(play);
    return numbers;
}

nlohmann::json ShardJson(const BotShard& shard, const BotArguments& arguments,
                         const std::vector<BotLevelRun>& runs, int jobs)
{
    nlohmann::json levels = nlohmann::json::array();
    // Only file names are kept, so the folder the levels lie in does not become part of the run's
    // description.
    for (const auto& path : arguments.Levels)
        levels.push_back(path.filename().string());
    nlohmann::json parts = nlohmann::json::array();
    for (const BotLevelRun& run : runs)
        parts.push_back(LevelRunJson(run));
    return {{"shard",
             {{"index", shard.Index},
              {"count", shard.Count},
              {"seed", arguments.Seed},
              {"plays", arguments.Plays},
              {"policy", ChainPolicy::Name(arguments.Policy.Strategy)},
              {"greedy_chance", arguments.Policy.GreedyChance},
              {"search_budget", arguments.Policy.SearchBudget},
              {"powerups", arguments.Powerups},
              {"level_files", std::move(levels)}}},
            {"jobs", jobs},
            {"runs", std::move(parts)}};
}

std::optional<ShardPart> ReadShardJson(const nlohmann::json& json, std::string& error)
{
    try
    {
        ShardPart part;
        part.Run = json.at("shard");
        part.Index = part.Run.at("index").get<int>();
        part.Count = part.Run.at("count").get<int>();
        part.Plays = part.Run.at("plays").get<int>();
        if (part.Count < 1 || part.Count > MostShards || part.Index < 1 ||
            part.Index > part.Count || part.Plays < 1)
            throw std::invalid_argument("shard " + std::to_string(part.Index) + "/" +
                                        std::to_string(part.Count) + " of " +
                                        std::to_string(part.Plays) + " plays");
        // Removed once it is read: what stays in Run is then equal for all shards of one run.
        part.Run.erase("index");
        part.Jobs = json.at("jobs").get<int>();
        for (const auto& run : json.at("runs"))
        {
            part.Levels.push_back(LevelRunOf(run));
            // Not stored with each level run, but derived from the powerups setting of the whole
            // run.
            part.Levels.back().GivenPowerups = part.Run.at("powerups").get<int>() > 0;
        }
        return part;
    }
    catch (const std::exception& problem)
    {
        // Missing keys, values of the wrong type and the range checks above all throw, and end
        // here as one message.
        error = std::string("not the JSON of a bot shard: ") + problem.what();
        return std::nullopt;
    }
}

} // namespace Quillaby::Sim
