/*
 * Runs the bot command: it parses the arguments, loads the levels, boots one player per job and
 * lets the players work through one level after another. With a tuning target it hands the levels
 * to TuneMoves instead and stops there. Results go to standard output as text, as one JSON
 * document or as a shard's part, while progress and errors go to standard error, so the output can
 * be piped. Bad input of any kind ends with exit code 2.
 */
#include "BotRun.h"

#include "BotReport.h"
#include "LevelFile.h"
#include "app/bot/BotTune.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

namespace Quillaby::Sim
{

namespace
{

constexpr int BadInput = 2;
constexpr auto ProgressEvery = std::chrono::milliseconds(250);

using Clock = std::chrono::steady_clock;

// The usage text is printed by its length, so it need not end in a null character. Only errors in
// the arguments ask for it.
int Fail(const std::string& error, bool withUsage)
{
    std::fprintf(stderr, "quillaby-sim bot: %s\n", error.c_str());
    if (withUsage)
        std::fprintf(stderr, "%.*s\n", int(BotUsage.size()), BotUsage.data());
    return BadInput;
}

// Shows how far the level has got on standard error until it is done.
void ShowProgress(int level, int plays, const std::atomic<int>& done, const std::atomic<bool>& over)
{
    // Runs on its own thread and only reads the two atomics. The carriage return makes each
    // message overwrite the last, and the line after the loop prints the full count, as the final
    // plays may finish between two looks.
    while (!over.load())
    {
        std::fprintf(stderr, "\rquillaby-sim bot: level %d: %d of %d plays", level, done.load(),
                     plays);
        std::this_thread::sleep_for(ProgressEvery);
    }
    std::fprintf(stderr, "\rquillaby-sim bot: level %d: %d of %d plays\n", level, plays, plays);
}

// Tunes the moves of every level and prints what it found.
void RunTuning(std::vector<std::unique_ptr<BotPlayer>>& players,
               const std::vector<LevelData>& levels, const BotArguments& arguments)
{
    // Every call uses the same seed and play numbers, so differences between results come from the
    // level that TuneMoves passes in. The counter is only there because PlayNumbered needs one; no
    // progress is shown.
    const auto play = [&](const LevelData& level)
    {
        std::atomic<int> done = 0;
        return PlayNumbered(players, level, arguments.Policy, arguments.Seed,
                            BotShard().PlayNumbers(0, arguments.Plays), done);
    };
    nlohmann::json out = {{"tuning", nlohmann::json::array()}};
    for (const LevelData& level : levels)
    {
        const BotTuning tuning =
            TuneMoves(level, arguments.Policy.Strategy, *arguments.TuneTarget, play);
        // Text appears level by level, but JSON is collected and printed once at the end to remain
        // a single document.
        if (arguments.Json)
            out["tuning"].push_back(tuning.Json());
        else
            std::printf("%s\n", tuning.Text().c_str());
        std::fflush(stdout);
    }
    if (arguments.Json)
        std::printf("%s\n", out.dump().c_str());
}

} // namespace

int RunBot(const std::vector<std::string>& args)
{
    std::string error;
    const auto arguments = ParseBotArguments(args, error);
    if (!arguments)
        return Fail(error, true);
    std::vector<LevelData> levels;
    for (const auto& path : arguments->Levels)
    {
        auto level = ReadLevel(path, error);
        if (!level)
            return Fail(error, false);
        levels.push_back(std::move(*level));
    }
    if (!CheckConfig(arguments->Config, error))
        return Fail(error, false);
    // create_directories also answers false when the folder already exists, so the error code has
    // to be tested as well.
    if (std::error_code failed;
        !arguments->JournalFolder.empty() &&
        !std::filesystem::create_directories(arguments->JournalFolder, failed) && failed)
        return Fail("--journal " + arguments->JournalFolder.string() + ": " + failed.message(),
                    false);
    // Booted one after another: font and library set-up is not for threads.
    std::vector<std::unique_ptr<BotPlayer>> players;
    for (int job = 0; job < arguments->Jobs; ++job)
    {
        players.push_back(std::make_unique<BotPlayer>(arguments->Config, BotPlayer::FastFrameStep,
                                                      arguments->JournalFolder));
        players.back()->GivePowerups(arguments->Powerups);
        if (!players.back()->Booted())
            return Fail(players.back()->BootError(), false);
    }
    if (arguments->TuneTarget)
    {
        RunTuning(players, levels, *arguments);
        return 0;
    }
    const BotShard shard = arguments->Shard.value_or(BotShard());
    std::vector<BotLevelRun> runs;
    double seconds = 0.0;
    long long plays = 0;
    for (std::size_t at = 0; at < levels.size(); ++at)
    {
        const LevelData& level = levels[at];
        auto numbers = shard.PlayNumbers(int(at), arguments->Plays);
        std::atomic<int> done = 0;
        std::atomic<bool> over = false;
        // A thread copies its arguments and atomics cannot be copied, hence the reference
        // wrappers. Both atomics outlive the thread because it is joined within the same round.
        std::thread progress(ShowProgress, level.Number, int(numbers.size()), std::cref(done),
                             std::cref(over));
        const auto start = Clock::now();
        auto results =
            PlayNumbered(players, level, arguments->Policy, arguments->Seed, numbers, done);
        // Taken before the join, which can wait up to one progress interval and would otherwise
        // slow the measured rate.
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        // Must come before the join, or the progress loop would never end.
        over = true;
        progress.join();
        // Counted before the numbers are moved into the level run below.
        plays += (long long)numbers.size();
        runs.push_back(BotLevelRun::Of(level, arguments->Policy.Strategy, std::move(numbers),
                                       std::move(results), spent));
        runs.back().GivenPowerups = arguments->Powerups > 0;
        // Held back for JSON and shard output, which must be the only thing on standard output.
        if (!arguments->Json && !arguments->Shard)
            std::printf("%s\n", runs.back().Summary().Text().c_str());
        seconds += spent;
    }
    // A shard prints just its part and writes no report; bot-merge can do that once all the parts
    // are there.
    if (arguments->Shard)
    {
        std::printf("%s\n", ShardJson(shard, *arguments, runs, arguments->Jobs).dump().c_str());
        return 0;
    }
    // Only time spent playing counts, not booting or loading. The test avoids dividing by zero.
    const double perSecond = seconds > 0.0 ? double(plays) / seconds : 0.0;
    if (!arguments->ReportFolder.empty() &&
        !WriteBotReport(arguments->ReportFolder, runs, perSecond, arguments->Jobs,
                        arguments->CompareFile, error))
        return Fail(error, false);
    if (arguments->Json)
        std::printf("%s\n", RunFiguresJson(runs, perSecond, arguments->Jobs).dump().c_str());
    else
        std::printf("%lld plays in %.2f s: %.0f plays per second with %d jobs; greedy search "
                    "budget %d paths a move\n",
                    plays, seconds, perSecond, arguments->Jobs, arguments->Policy.SearchBudget);
    return 0;
}

} // namespace Quillaby::Sim
