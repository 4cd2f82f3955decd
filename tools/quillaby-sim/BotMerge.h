#pragma once

#include "BotShard.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillaby::Sim
{

// The level runs of whole runs made of their shards' parts, in the order one
// run would give them; runs of several policies or seeds are interleaved
// level by level. Nothing, with the reason, when a part is missing, doubled
// or of another board.
std::optional<std::vector<BotLevelRun>> MergeShards(const std::vector<ShardPart>& parts,
                                                    std::string& error);

// The whole `quillaby-sim bot-merge` command; answers the exit code.
int RunBotMerge(const std::vector<std::string>& args);

} // namespace Quillaby::Sim
