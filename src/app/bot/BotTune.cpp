/*
 * Finds how many moves a level needs for a wanted win rate by playing it again and again.
 * TuneMoves first doubles the moves until the target is met, then bisects, and each trial goes
 * through TryMoves, which also logs it in the result. The result then writes itself out as JSON or
 * as a line of text, where 0 moves stands for a target out of reach.
 */
#include "app/bot/BotTune.h"

#include "app/bot/BotSummary.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quillaby::Sim
{

namespace
{

struct Trial
{
    double WinRate = 0.0;
    std::vector<int> ScoresAtWin;
};

// Takes the level by value, so the changed number of moves stays in this copy. The scores are
// sorted because Percentile reads them by rank.
Trial TryMoves(LevelData level, int moves, const PlayWithMoves& play, BotTuning& out)
{
    level.Moves = moves;
    const auto plays = play(level);
    Trial trial;
    for (const BotPlay& one : plays)
        if (one.Won)
            trial.ScoresAtWin.push_back(one.Score);
    trial.WinRate = plays.empty() ? 0.0 : double(trial.ScoresAtWin.size()) / double(plays.size());
    std::sort(trial.ScoresAtWin.begin(), trial.ScoresAtWin.end());
    out.Plays = int(plays.size());
    out.Tried.emplace_back(moves, trial.WinRate);
    return trial;
}

} // namespace

BotTuning TuneMoves(const LevelData& level, ChainPolicy::Kind policy, double target,
                    const PlayWithMoves& play)
{
    BotTuning out;
    out.Level = level.Number;
    out.Policy = policy;
    out.Target = target;
    out.MovesNow = level.Moves;
    int low = 0; // Known not to reach the target (no moves win nothing).
    // At least 1, since doubling 0 would never move on.
    int high = std::clamp(level.Moves, 1, MostMoves);
    Trial atHigh = TryMoves(level, high, play, out);
    while (atHigh.WinRate < target && high < MostMoves)
    {
        low = high;
        high = std::min(MostMoves, high * 2);
        atHigh = TryMoves(level, high, play, out);
    }
    // Moves and WinRate stay 0 here, while Tried still holds each attempt.
    if (atHigh.WinRate < target)
        return out;
    // low misses the target, high reaches it and atHigh belongs to high. From 20 and 40 the next
    // try is 30, and a gap of 1 leaves high as the answer.
    while (high - low > 1)
    {
        const int middle = low + (high - low) / 2;
        Trial trial = TryMoves(level, middle, play, out);
        if (trial.WinRate >= target)
        {
            high = middle;
            // Kept so the star scores need no further plays.
            atHigh = std::move(trial);
        }
        else
            low = middle;
    }
    out.Moves = high;
    out.WinRate = atHigh.WinRate;
    out.StarScores = {Percentile(atHigh.ScoresAtWin, 0.1), Percentile(atHigh.ScoresAtWin, 0.5),
                      Percentile(atHigh.ScoresAtWin, 0.8)};
    return out;
}

// Without a result, moves and star_scores are null instead of zeros.
nlohmann::json BotTuning::Json() const
{
    nlohmann::json tried = nlohmann::json::array();
    for (const auto& [moves, rate] : Tried)
        tried.push_back({moves, rate});
    return {{"level", Level},
            {"policy", ChainPolicy::Name(Policy)},
            {"plays", Plays},
            {"target", Target},
            {"moves_now", MovesNow},
            {"moves", Moves > 0 ? nlohmann::json(Moves) : nlohmann::json(nullptr)},
            {"win_rate", WinRate},
            {"star_scores", Moves > 0 ? nlohmann::json(StarScores) : nlohmann::json(nullptr)},
            {"tried", std::move(tried)}};
}

std::string BotTuning::Text() const
{
    if (Moves == 0)
        return fmt::format("level {} ({}, {} plays): even {} moves win under {:.1f} %", Level,
                           ChainPolicy::Name(Policy), Plays, MostMoves, 100.0 * Target);
    return fmt::format("level {} ({}, {} plays): {} moves win {:.1f} % (target {:.1f} %, now {} "
                       "moves); star scores {}/{}/{}",
                       Level, ChainPolicy::Name(Policy), Plays, Moves, 100.0 * WinRate,
                       100.0 * Target, MovesNow, StarScores[0], StarScores[1], StarScores[2]);
}

} // namespace Quillaby::Sim
