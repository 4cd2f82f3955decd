#pragma once

#include "app/bot/BotPlayer.h"
#include "app/bot/BotSummary.h"
#include "board/ChainChooser.h"
#include "core/LevelData.h"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Quillaby::Sim
{

// The plays of one level with one policy, whole or a shard's part of them,
// with what a report draws of the level.
struct BotLevelRun
{
    int Level = 0;
    ChainPolicy::Kind Policy = ChainPolicy::Kind::Greedy;
    int Width = 0;
    int Height = 0;
    std::array<int, 3> StarScores{};
    // The number of each play, in order; Plays[i] is play PlayNumbers[i].
    std::vector<int> PlayNumbers;
    std::vector<BotPlay> Plays;
    // Per cell, summed over the plays.
    std::vector<int> ChainHeat;
    std::vector<int> BlastHeat;
    double Seconds = 0.0;
    // Each play started with powerups to use.
    bool GivenPowerups = false;

    static BotLevelRun Of(const LevelData& level, ChainPolicy::Kind policy,
                          std::vector<int> playNumbers, std::vector<BotPlay> plays, double seconds);

    BotSummary Summary() const;
    // The summary's figures with the distributions and heat maps a report draws.
    nlohmann::json DetailedJson() const;
};

// What `bot --json` prints of whole runs: the figures of each level run in
// order, or with `detailed` what a report draws too, and the run's speed.
nlohmann::json RunFiguresJson(const std::vector<BotLevelRun>& runs, double playsPerSecond, int jobs,
                              bool detailed = false);

} // namespace Quillaby::Sim
