#pragma once

#include "app/bot/BotPlayer.h"
#include "app/bot/BotSummary.h"
#include "app/bot/BotTune.h"
#include "board/ChainChooser.h"
#include "core/LevelData.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace Quillaby::Sim
{

// What a level designer reads of a run: the figures `quillaby-sim bot`
// prints for the level and seed, and the distributions behind them.
struct BotRunFigures
{
    BotSummary Summary;
    // The 95 % interval of the win rate.
    std::pair<double, double> WinRateRange;
    // [moves left, plays] of the won plays, by moves left.
    std::vector<std::pair<int, int>> MovesLeftAtWin;
    // Plays that scored under the first star score, up to the second, up to
    // the third, and at least the third.
    std::array<int, 4> ScoreBands{};

    static BotRunFigures Of(const LevelData& level, ChainPolicy::Kind policy,
                            const std::vector<BotPlay>& plays);
};

// N bot plays of a level on worker threads while the frame goes on: the
// figures as soon as the plays are done, then the tuned moves and star
// scores for a target win rate. Starting again or destroying the run cancels
// what is under way; no thread outlives the run.
class BotBackgroundRun
{
public:
    struct Request
    {
        LevelData Level;
        ChainPolicy Policy;
        int Plays = 100;
        std::uint32_t Seed = 1;
        double TargetWinRate = 0.5;
    };

    // `jobs` players, booted on the first start (the game's set-up is not
    // for threads), kept for later runs.
    explicit BotBackgroundRun(int jobs = DefaultJobs());
    ~BotBackgroundRun();
    BotBackgroundRun(const BotBackgroundRun&) = delete;
    BotBackgroundRun& operator=(const BotBackgroundRun&) = delete;

    void Start(Request request);
    // Returns once the worker has stopped; what it had found is dropped.
    void Cancel();

    int PlaysDone() const { return done.load(); }
    int PlaysWanted() const { return wanted; }
    // Plays or tuning still under way.
    bool Busy() const { return busy.load(); }
    std::optional<BotRunFigures> Figures() const;
    std::optional<BotTuning> Suggestion() const;

    static int DefaultJobs();

private:
    void Work(const Request& request);

    int jobs;
    std::vector<std::unique_ptr<BotPlayer>> players;
    std::thread worker;
    std::atomic<bool> stop = false;
    std::atomic<bool> busy = false;
    std::atomic<int> done = 0;
    int wanted = 0;
    mutable std::mutex mutex;
    std::optional<BotRunFigures> figures;
    std::optional<BotTuning> suggestion;
};

} // namespace Quillaby::Sim
