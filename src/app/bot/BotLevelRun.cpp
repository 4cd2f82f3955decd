/*
 * Collects the bot's plays of a level into one record and turns such records into JSON. Of copies
 * what is needed from the level and sums the heat maps; Summary works the figures out from the
 * stored plays on each call, and DetailedJson adds the distributions and heat to them.
 * RunFiguresJson puts several runs in one object, in the order given.
 */
#include "app/bot/BotLevelRun.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace Quillaby::Sim
{

namespace
{

void AddTo(std::vector<int>& total, const std::vector<int>& part)
{
    // Grows the total to the longer of the two, so parts of different lengths add up: {1, 2} and
    // {1, 1, 1} give {2, 3, 1}.
    total.resize(std::max(total.size(), part.size()), 0);
    for (std::size_t cell = 0; cell < part.size(); ++cell)
        total[cell] += part[cell];
}

// How many plays had each value, as [value, plays] pairs by value.
template <class Field> nlohmann::json Histogram(const std::vector<BotPlay>& plays, Field field)
{
    // The map sorts by value, and plays whose field is empty are skipped. Values 5, 3 and 3 give
    // [[3,2],[5,1]].
    std::map<int, int> counts;
    for (const BotPlay& play : plays)
        if (const auto value = field(play))
            ++counts[*value];
    // Made an array at once, so that no counts print as [] and not as null.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [value, count] : counts)
        out.push_back({value, count});
    return out;
}

} // namespace

BotLevelRun BotLevelRun::Of(const LevelData& level, ChainPolicy::Kind policy,
                            std::vector<int> playNumbers, std::vector<BotPlay> plays,
                            double seconds)
{
    BotLevelRun run;
    run.Level = level.Number;
    run.Policy = policy;
    run.Width = level.Width;
    run.Height = level.Height;
    run.StarScores = {level.Star1Score, level.Star2Score, level.Star3Score};
    // Sized from the level, so the maps cover the whole board even when there are no plays.
    run.ChainHeat.assign(std::size_t(level.Width * level.Height), 0);
    run.BlastHeat = run.ChainHeat;
    for (const BotPlay& play : plays)
    {
        AddTo(run.ChainHeat, play.ChainHeat);
        AddTo(run.BlastHeat, play.BlastHeat);
    }
    // The plays are moved away after the loop above has read their heat. GivenPowerups keeps its
    // default, so a caller whose plays had powerups sets it before asking for figures.
    run.PlayNumbers = std::move(playNumbers);
    run.Plays = std::move(plays);
    run.Seconds = seconds;
    return run;
}

BotSummary BotLevelRun::Summary() const
{
    return BotSummary::Of(Level, Policy, Plays, Seconds, GivenPowerups);
}

nlohmann::json BotLevelRun::DetailedJson() const
{
    const BotSummary summary = Summary();
    nlohmann::json out = summary.Json();
    out["star_scores"] = StarScores;
    out["moves_left_at_win_histogram"] =
        Histogram(Plays, [](const BotPlay& play)
                  { return play.Won ? std::optional(play.MovesLeft) : std::nullopt; });
    out["score_histogram"] =
        Histogram(Plays, [](const BotPlay& play) { return std::optional(play.Score); });
    out["stuck"] = summary.Stuck;
    // Counts plays, not boards: a play with three dead boards adds one.
    out["plays_with_dead_boards"] = std::count_if(
        Plays.begin(), Plays.end(), [](const BotPlay& play) { return play.DeadBoards > 0; });
    out["heat"] = {
        {"width", Width}, {"height", Height}, {"chains", ChainHeat}, {"blasts", BlastHeat}};
    return out;
}

nlohmann::json RunFiguresJson(const std::vector<BotLevelRun>& runs, double playsPerSecond, int jobs,
                              bool detailed)
{
    nlohmann::json levels = nlohmann::json::array();
    for (const BotLevelRun& run : runs)
        levels.push_back(detailed ? run.DetailedJson() : run.Summary().Json());
    return {{"levels", std::move(levels)}, {"plays_per_second", playsPerSecond}, {"jobs", jobs}};
}

} // namespace Quillaby::Sim
