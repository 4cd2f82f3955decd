/*
 * Runs a request's plays and then the tuning, either on one worker thread or in line where the
 * build has no threads. Start cancels the previous run, fills up the pool of players, resets the
 * counters and hands the request to Work. Work stores the figures and later the suggestion under
 * the mutex, and the getters return copies taken under the same lock; progress, stop and busy are
 * atomics. The worker is joined in Cancel, which Start and the destructor both go through.
 */
#include "app/bot/BotBackgroundRun.h"

#include "app/bot/BotPlays.h"
#include "platform/util/Threads.h"

#include <algorithm>
#include <map>

namespace Quillaby::Sim
{

namespace
{

// Caps the default: 16 hardware threads give 8 by halving, then 4. One thread, or an unknown count
// reported as 0, gives 1.
constexpr int MostJobs = 4;

int ScoreBand(int score, const LevelData& level)
{
    // The star scores must ascend for the search. With 100, 200 and 300, a score of 99 falls in
    // band 0, 100 in band 1 and 300 in band 3.
    const std::array<int, 3> stars = {level.Star1Score, level.Star2Score, level.Star3Score};
    return int(std::upper_bound(stars.begin(), stars.end(), score) - stars.begin());
}

} // namespace

BotRunFigures BotRunFigures::Of(const LevelData& level, ChainPolicy::Kind policy,
                                const std::vector<BotPlay>& plays)
{
    BotRunFigures out;
    out.Summary = BotSummary::Of(level.Number, policy, plays, 0.0);
    out.WinRateRange = WinRateInterval(out.Summary.WinRate, out.Summary.Plays);
    std::map<int, int> movesLeft;
    for (const BotPlay& play : plays)
    {
        if (play.Won)
            ++movesLeft[play.MovesLeft];
        ++out.ScoreBands[std::size_t(ScoreBand(play.Score, level))];
    }
    out.MovesLeftAtWin.assign(movesLeft.begin(), movesLeft.end());
    return out;
}

BotBackgroundRun::BotBackgroundRun(int jobs) : jobs(std::max(1, jobs)) {}

BotBackgroundRun::~BotBackgroundRun()
{
    Cancel();
}

int BotBackgroundRun::DefaultJobs()
{
    if constexpr (!Platform::HasThreads)
        return 1;
    return std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, MostJobs);
}

void BotBackgroundRun::Start(Request request)
{
    // Must come first: assigning to a thread that is still joinable ends the program, and the old
    // worker may still be using the players. It also leaves stop set, which is why stop is cleared
    // below.
    Cancel();
    while (int(players.size()) < jobs)
        players.push_back(std::make_unique<BotPlayer>());
    stop = false;
    done = 0;
    wanted = std::max(0, request.Plays);
    busy = true;
    if constexpr (!Platform::HasThreads)
    {
        // A browser build without threads plays the run in line.
        Work(request);
        return;
    }
    worker = std::thread([this, request = std::move(request)] { Work(request); });
}

void BotBackgroundRun::Cancel()
{
    stop = true;
    if (worker.joinable())
        worker.join();
    busy = false;
    done = 0;
    const std::scoped_lock lock(mutex);
    figures.reset();
    suggestion.reset();
}

std::optional<BotRunFigures> BotBackgroundRun::Figures() const
{
    const std::scoped_lock lock(mutex);
    return figures;
}

std::optional<BotTuning> BotBackgroundRun::Suggestion() const
{
    const std::scoped_lock lock(mutex);
    return suggestion;
}

void BotBackgroundRun::Work(const Request& request)
{
    const std::vector<int> numbers = AllPlayNumbers(wanted);
    const auto plays =
        PlayNumbered(players, request.Level, request.Policy, request.Seed, numbers, done, &stop);
    if (stop)
        return;
    {
        const std::scoped_lock lock(mutex);
        figures = BotRunFigures::Of(request.Level, request.Policy.Strategy, plays);
    }
    // Tuning tries the level's own moves first: those are the plays just made.
    const auto playWithMoves = [&](const LevelData& level) -> std::vector<BotPlay>
    {
        if (level.Moves == request.Level.Moves)
            return plays;
        // Tuning plays count here and not in done, so PlaysDone stays at the run's own plays.
        std::atomic<int> tried = 0;
        return PlayNumbered(players, level, request.Policy, request.Seed, numbers, tried, &stop);
    };
    BotTuning tuning =
        TuneMoves(request.Level, request.Policy.Strategy, request.TargetWinRate, playWithMoves);
    if (stop)
        return;
    {
        const std::scoped_lock lock(mutex);
        suggestion = std::move(tuning);
    }
    // Cleared after the suggestion is stored, so a caller who sees an uncancelled run finish finds
    // both results.
    busy = false;
}

} // namespace Quillaby::Sim
