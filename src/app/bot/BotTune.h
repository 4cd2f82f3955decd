#pragma once

#include "app/bot/BotPlayer.h"
#include "board/ChainChooser.h"
#include "core/LevelData.h"

#include <array>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Quillaby::Sim
{

// What tuning found for one level: the fewest moves that give the target win
// rate, and star scores by the levels' rule at that number of moves.
struct BotTuning
{
    int Level = 0;
    ChainPolicy::Kind Policy = ChainPolicy::Kind::Greedy;
    int Plays = 0;
    double Target = 0.0;
    int MovesNow = 0;
    // 0 when even MostMoves do not reach the target.
    int Moves = 0;
    double WinRate = 0.0;
    // One star at the 10th percentile of the scores at a win, two at the
    // median, three at the 80th; none without a win.
    std::array<int, 3> StarScores{};
    // Every number of moves tried, with its win rate, in the order tried.
    std::vector<std::pair<int, double>> Tried;

    nlohmann::json Json() const;
    std::string Text() const;
};

// Plays the level's games for a number of moves (the same play numbers and
// seeds each time, so more moves never win less).
using PlayWithMoves = std::function<std::vector<BotPlay>(const LevelData& level)>;

inline constexpr int MostMoves = 200;

// A bisection on the number of moves: doubles from the level's own until the
// target is reached, then halves the gap down to the fewest that reach it.
BotTuning TuneMoves(const LevelData& level, ChainPolicy::Kind policy, double target,
                    const PlayWithMoves& play);

} // namespace Quillaby::Sim
