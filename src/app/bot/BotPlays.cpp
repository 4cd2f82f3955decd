/*
 * Spreads the numbered plays of a level over several players, one thread each, and gathers the
 * results by position. A play's seed follows from the run's seed, the level and the play's number,
 * so which thread takes it doesn't matter.
 */
#include "app/bot/BotPlays.h"

#include <algorithm>
#include <numeric>
#include <thread>

namespace Quillaby::Sim
{

namespace
{

// A splitmix64 step: inputs that differ by one, as play numbers do, come out far apart.
std::uint64_t Mixed(std::uint64_t value)
{
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

} // namespace

std::uint32_t PlaySeed(std::uint32_t seed, int level, int play)
{
    // Level and play each fill one half of the 64 bits; the cast keeps a negative play number from
    // spilling into the level's half.
    return std::uint32_t(Mixed((std::uint64_t(seed) << 32) ^
                               Mixed(std::uint64_t(level) << 32 | std::uint32_t(play))));
}

std::vector<int> AllPlayNumbers(int plays)
{
    std::vector<int> numbers(std::size_t(std::max(plays, 0)));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

std::vector<BotPlay> PlayLevel(std::vector<std::unique_ptr<BotPlayer>>& players,
                               const LevelData& level, const ChainPolicy& policy,
                               std::uint32_t seed, int plays, std::atomic<int>& done)
{
    return PlayNumbered(players, level, policy, seed, AllPlayNumbers(plays), done);
}

std::vector<BotPlay> PlayNumbered(std::vector<std::unique_ptr<BotPlayer>>& players,
                                  const LevelData& level, const ChainPolicy& policy,
                                  std::uint32_t seed, const std::vector<int>& numbers,
                                  std::atomic<int>& done, const std::atomic<bool>* stop)
{
    const int plays = int(numbers.size());
    std::vector<BotPlay> results(numbers.size());
    std::atomic<int> next = 0;
    const auto work = [&](BotPlayer& player)
    {
        player.UseLevel(level);
        // The shared counter hands each index to one thread only, so the writes to `results` never
        // meet and need no lock.
        for (int play = next++; play < plays && !(stop && stop->load()); play = next++)
        {
            results[std::size_t(play)] =
                player.Play(policy, PlaySeed(seed, level.Number, numbers[std::size_t(play)]));
            ++done;
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t job = 1; job < players.size(); ++job)
        threads.emplace_back(work, std::ref(*players[job]));
    // The calling thread works for the first player, so `players` must not be empty.
    work(*players.front());
    for (std::thread& thread : threads)
        thread.join();
    return results;
}

} // namespace Quillaby::Sim
