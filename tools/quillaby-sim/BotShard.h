#pragma once

#include "app/bot/BotLevelRun.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby::Sim
{

struct BotArguments;

// The I-th of N parts of a bot run. The plays of all levels are dealt out in
// turn, so every part gets a like share of each level whatever N is.
struct BotShard
{
    int Index = 1;
    int Count = 1;

    // "I/N" with 1 <= I <= N, or nothing.
    static std::optional<BotShard> Parse(const std::string& text);

    // The numbers of this part's plays of the level at `levelIndex` (its
    // place in the run's level list), in order.
    std::vector<int> PlayNumbers(int levelIndex, int plays) const;
};

// What a shard prints: the run it is part of and every play, so that
// bot-merge can give the figures of the whole run.
nlohmann::json ShardJson(const BotShard& shard, const BotArguments& arguments,
                         const std::vector<BotLevelRun>& runs, int jobs);

// The run a shard's JSON belongs to (all but the shard's index), and its
// level runs; nothing with the reason when the text is not a shard's.
struct ShardPart
{
    nlohmann::json Run;
    int Index = 1;
    int Count = 1;
    int Jobs = 1;
    // Of each level in the whole run.
    int Plays = 0;
    std::vector<BotLevelRun> Levels;
};
std::optional<ShardPart> ReadShardJson(const nlohmann::json& json, std::string& error);

} // namespace Quillaby::Sim
