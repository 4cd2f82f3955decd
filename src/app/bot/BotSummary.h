#pragma once

#include "app/bot/BotPlayer.h"
#include "board/ChainChooser.h"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby::Sim
{

// The figures of many plays of one level.
struct BotSummary
{
    struct Spread
    {
        int P10 = 0;
        int P50 = 0;
        int P90 = 0;
    };

    int Level = 0;
    ChainPolicy::Kind Policy = ChainPolicy::Kind::Greedy;
    int Plays = 0;
    double WinRate = 0.0;
    // None when no play was won.
    std::optional<Spread> MovesLeftAtWin;
    int ScoreP50 = 0;
    // The score of the won plays at p10, p50 and p80 (in P90), where star
    // thresholds belong: one star for most wins, three for the best fifth.
    std::optional<Spread> ScoreAtWin;
    // Shares of all plays that won with at least one, two, three stars.
    std::array<double, 3> Stars{};
    double BoostersMade = 0.0;
    double BoostersDetonated = 0.0;
    double DeadBoards = 0.0;
    // Per play, when the plays were given powerups; then "powerups_used".
    std::optional<double> PowerupsUsed;
    // The best 5 % of the plays (a win with more moves left first, then the
    // higher score): the share of them won, their median moves left and
    // score. Given for the strong policy, whose best runs stand for a
    // skilled player.
    struct Best
    {
        double WinRate = 0.0;
        int MovesLeftP50 = 0;
        int ScoreP50 = 0;
    };
    std::optional<Best> BestFivePercent;
    // Plays that stopped before a verdict (no chain and no way to make one).
    int Stuck = 0;
    double PlaysPerSecond = 0.0;

    static BotSummary Of(int level, ChainPolicy::Kind policy, const std::vector<BotPlay>& plays,
                         double seconds, bool givenPowerups = false);

    nlohmann::json Json() const;
    std::string Text() const;
};

// The normal quantile of a two-sided 95 % interval.
inline constexpr double Z95 = 1.959963984540054;

// The lower and upper end of the 95 % Wilson interval of a share of n plays.
std::pair<double, double> WinRateInterval(double share, int plays);

// The value at `share` (0 to 1) of sorted values, nearest rank; 0 for none.
int Percentile(const std::vector<int>& sorted, double share);

} // namespace Quillaby::Sim
