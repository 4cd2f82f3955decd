/*
 * Condenses the plays of one level and policy into rates, averages and percentiles, and writes
 * them as JSON or as a line of text. Of does all the computing, through Sorted with Percentile for
 * spreads and PerPlay for means; Json and Text only format the stored fields. Figures that have no
 * meaning for a run, such as moves left at a win when nothing was won, stay unset rather than
 * zero, and both writers check for that.
 */
#include "app/bot/BotSummary.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <tuple>

namespace Quillaby::Sim
{

namespace
{

// `field` answers an optional, and plays for which it is empty are left out; that is how the
// figures at a win skip lost plays. The result is ascending, as Percentile needs.
template <class Field> std::vector<int> Sorted(const std::vector<BotPlay>& plays, Field field)
{
    std::vector<int> values;
    for (const BotPlay& play : plays)
        if (const auto value = field(play))
            values.push_back(*value);
    std::sort(values.begin(), values.end());
    return values;
}

// A yes-or-no field counts as 1 or 0, so its mean is the share of plays for which it holds. No
// plays give 0 instead of a division by zero.
template <class Field> double PerPlay(const std::vector<BotPlay>& plays, Field field)
{
    double total = 0.0;
    for (const BotPlay& play : plays)
        total += double(field(play));
    return plays.empty() ? 0.0 : total / double(plays.size());
}

constexpr double BestShare = 0.05;

// Takes the plays by value because it sorts and cuts them, while the caller's list must keep its
// order.
BotSummary::Best BestOf(std::vector<BotPlay> plays)
{
    std::stable_sort(plays.begin(), plays.end(),
                     [](const BotPlay& a, const BotPlay& b) {
                         // Compares the win first, then moves left, then score, with the greater
                         // in front: any win ranks above any loss, however high the lost play's
                         // score.
                         return std::tuple(a.Won, a.MovesLeft, a.Score) >
                                std::tuple(b.Won, b.MovesLeft, b.Score);
                     });
    // Rounds up and keeps at least one play: 50 plays give ceil(2.5) = 3, and 10 give 1. The outer
    // minimum keeps an empty list empty.
    plays.resize(std::min(
        plays.size(),
        std::max<std::size_t>(1, std::size_t(std::ceil(BestShare * double(plays.size()))))));
    BotSummary::Best best;
    // Falls below 1 when there are fewer wins than plays kept, since losses then fill the
    // remaining places.
    best.WinRate = PerPlay(plays, [](const BotPlay& play) { return play.Won; });
    best.MovesLeftP50 = Percentile(
        Sorted(plays, [](const BotPlay& play) { return std::optional(play.MovesLeft); }), 0.5);
    best.ScoreP50 = Percentile(
        Sorted(plays, [](const BotPlay& play) { return std::optional(play.Score); }), 0.5);
    return best;
}

} // namespace

// Nearest-rank percentile of an ascending list, so the answer is always a value that occurred,
// never one in between. For 7 values and a share of 0.5 the rank is ceil(3.5) = 4, the middle
// value at index 3. An empty list answers 0, so callers that must tell this from a real 0 check
// first.
int Percentile(const std::vector<int>& sorted, double share)
{
    if (sorted.empty())
        return 0;
    const auto rank = std::size_t(std::ceil(share * double(sorted.size())));
    // The clamp lifts a share of 0 to the first rank and keeps rounding from running past the last
    // value.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

BotSummary BotSummary::Of(int level, ChainPolicy::Kind policy, const std::vector<BotPlay>& plays,
                          double seconds, bool givenPowerups)
{
    BotSummary out;
    out.Level = level;
    out.Policy = policy;
    out.Plays = int(plays.size());
    out.WinRate = PerPlay(plays, [](const BotPlay& play) { return play.Won; });
    const auto movesAtWin =
        Sorted(plays, [](const BotPlay& play)
               { return play.Won ? std::optional(play.MovesLeft) : std::nullopt; });
    if (!movesAtWin.empty())
        out.MovesLeftAtWin = Spread{Percentile(movesAtWin, 0.1), Percentile(movesAtWin, 0.5),
                                    Percentile(movesAtWin, 0.9)};
    const auto scoresAtWin =
        Sorted(plays, [](const BotPlay& play)
               { return play.Won ? std::optional(play.Score) : std::nullopt; });
    // The upper figure here is the 80th percentile, unlike the 90th used for moves left.
    if (!scoresAtWin.empty())
        out.ScoreAtWin = Spread{Percentile(scoresAtWin, 0.1), Percentile(scoresAtWin, 0.5),
                                Percentile(scoresAtWin, 0.8)};
    out.ScoreP50 = Percentile(
        Sorted(plays, [](const BotPlay& play) { return std::optional(play.Score); }), 0.5);
    // Each entry is the share of plays with at least that many stars, so the entries never rise:
    // plays with 0, 1, 3 and 3 stars give 0.75, 0.5 and 0.5.
    for (int stars = 1; stars <= 3; ++stars)
        out.Stars[std::size_t(stars - 1)] =
            PerPlay(plays, [stars](const BotPlay& play) { return play.Stars >= stars; });
    out.BoostersMade = PerPlay(plays, [](const BotPlay& play) { return play.BoostersMade; });
    out.BoostersDetonated =
        PerPlay(plays, [](const BotPlay& play) { return play.BoostersDetonated; });
    out.DeadBoards = PerPlay(plays, [](const BotPlay& play) { return play.DeadBoards; });
    // Left unset when no powerups were handed out, which keeps that case apart from powerups given
    // but never used.
    if (givenPowerups)
        out.PowerupsUsed = PerPlay(plays, [](const BotPlay& play) { return play.PowerupsUsed; });
    out.Stuck = int(
        std::count_if(plays.begin(), plays.end(), [](const BotPlay& play) { return play.Stuck; }));
    out.PlaysPerSecond = seconds > 0.0 ? double(plays.size()) / seconds : 0.0;
    if (policy == ChainPolicy::Kind::Strong && !plays.empty())
        out.BestFivePercent = BestOf(plays);
    return out;
}

nlohmann::json BotSummary::Json() const
{
    // The key for moves left is written even without a win, then as null, whereas the powerup and
    // best-plays keys below are left out when unset.
    nlohmann::json moves = nullptr;
    if (MovesLeftAtWin)
        moves = {{"p10", MovesLeftAtWin->P10},
                 {"p50", MovesLeftAtWin->P50},
                 {"p90", MovesLeftAtWin->P90}};
    nlohmann::json out = {{"level", Level},
                          {"policy", ChainPolicy::Name(Policy)},
                          {"plays", Plays},
                          {"win_rate", WinRate},
                          {"moves_left_at_win", moves},
                          {"score_p50", ScoreP50},
                          {"stars", {{"1", Stars[0]}, {"2", Stars[1]}, {"3", Stars[2]}}},
                          {"boosters_made", BoostersMade},
                          {"boosters_detonated", BoostersDetonated},
                          {"dead_boards", DeadBoards}};
    if (PowerupsUsed)
        out["powerups_used"] = *PowerupsUsed;
    if (BestFivePercent)
        out["best_5_percent"] = {{"win_rate", BestFivePercent->WinRate},
                                 {"moves_left_p50", BestFivePercent->MovesLeftP50},
                                 {"score_p50", BestFivePercent->ScoreP50}};
    return out;
}

// Shares are stored as 0 to 1 and turned into percent only here. A spread without any win shows as
// a dash.
std::string BotSummary::Text() const
{
    const std::string moves = MovesLeftAtWin ? fmt::format("{}/{}/{}", MovesLeftAtWin->P10,
                                                           MovesLeftAtWin->P50, MovesLeftAtWin->P90)
                                             : std::string("-");
    const std::string scores =
        ScoreAtWin ? fmt::format("{}/{}/{}", ScoreAtWin->P10, ScoreAtWin->P50, ScoreAtWin->P90)
                   : std::string("-");
    std::string text = fmt::format(
        "level {} ({}, {} plays): won {:.1f} %, moves left at a win p10/p50/p90 {}, score p50 {}, "
        "score at a win p10/p50/p80 {}, stars 1/2/3 {:.1f}/{:.1f}/{:.1f} %, boosters made {:.2f} "
        "and detonated {:.2f} per play, dead boards {:.3f} per play, {:.0f} plays/s",
        Level, ChainPolicy::Name(Policy), Plays, 100.0 * WinRate, moves, ScoreP50, scores,
        100.0 * Stars[0], 100.0 * Stars[1], 100.0 * Stars[2], BoostersMade, BoostersDetonated,
        DeadBoards, PlaysPerSecond);
    if (PowerupsUsed)
        text += fmt::format(", powerups used {:.2f} per play", *PowerupsUsed);
    if (BestFivePercent)
        text += fmt::format(", best 5 %: won {:.1f} %, moves left p50 {}, score p50 {}",
                            100.0 * BestFivePercent->WinRate, BestFivePercent->MovesLeftP50,
                            BestFivePercent->ScoreP50);
    if (Stuck > 0)
        text += fmt::format(", {} plays stuck", Stuck);
    return text;
}

// The Wilson score interval for a win rate. Unlike the plain normal interval it keeps a width when
// every play was won or lost: with Z95 near 1.96, 10 wins in 10 plays give about 0.72 to 1.
// Without plays nothing is known, so the answer is the whole range.
std::pair<double, double> WinRateInterval(double share, int plays)
{
    if (plays <= 0)
        return {0.0, 1.0};
    const double n = double(plays), z2 = Z95 * Z95;
    // The added term draws the centre towards one half, strongly for few plays and hardly at all
    // for many.
    const double centre = (share + z2 / (2.0 * n)) / (1.0 + z2 / n);
    const double half =
        Z95 * std::sqrt(share * (1.0 - share) / n + z2 / (4.0 * n * n)) / (1.0 + z2 / n);
    // Rounding can carry a bound slightly past 0 or 1, which would be no valid share.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

} // namespace Quillaby::Sim
