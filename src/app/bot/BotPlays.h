#pragma once

#include "app/bot/BotPlayer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quillaby::Sim
{

// The seed of one play: the same for a play whatever the number of jobs.
std::uint32_t PlaySeed(std::uint32_t seed, int level, int play);

// The numbers of a whole run's plays: 0 to plays - 1.
std::vector<int> AllPlayNumbers(int plays);

// Plays `plays` games of a level on the given players, one thread each, and
// answers them in play order. `done` counts the plays finished so far.
std::vector<BotPlay> PlayLevel(std::vector<std::unique_ptr<BotPlayer>>& players,
                               const LevelData& level, const ChainPolicy& policy,
                               std::uint32_t seed, int plays, std::atomic<int>& done);

// Plays the games of the given numbers, in that order, as PlayLevel does.
// Once `stop` is set no further play starts: the plays not started stay
// empty, so the answer is whole only when `done` reached every number.
std::vector<BotPlay> PlayNumbered(std::vector<std::unique_ptr<BotPlayer>>& players,
                                  const LevelData& level, const ChainPolicy& policy,
                                  std::uint32_t seed, const std::vector<int>& numbers,
                                  std::atomic<int>& done, const std::atomic<bool>* stop = nullptr);

} // namespace Quillaby::Sim
