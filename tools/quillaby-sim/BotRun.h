#pragma once

#include "BotArguments.h"
#include "BotPlayer.h"
#include "BotSummary.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quillaby::Sim
{

// The seed of one play: the same for a play whatever the number of jobs.
std::uint32_t PlaySeed(std::uint32_t seed, int level, int play);

// Plays `plays` games of a level on the given players, one thread each, and
// answers them in play order. `done` counts the plays finished so far.
std::vector<BotPlay> PlayLevel(std::vector<std::unique_ptr<BotPlayer>>& players,
                               const LevelData& level, const ChainPolicy& policy,
                               std::uint32_t seed, int plays, std::atomic<int>& done);

// Plays the games of the given numbers, in that order, as PlayLevel does.
std::vector<BotPlay> PlayNumbered(std::vector<std::unique_ptr<BotPlayer>>& players,
                                  const LevelData& level, const ChainPolicy& policy,
                                  std::uint32_t seed, const std::vector<int>& numbers,
                                  std::atomic<int>& done);

// The whole `quillaby-sim bot` command; answers the exit code.
int RunBot(const std::vector<std::string>& args);

} // namespace Quillaby::Sim
