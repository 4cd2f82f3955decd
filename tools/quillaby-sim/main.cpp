// Plays a level through the real game without a screen and prints what each
// step did as one JSON object; see Usage. `quillaby-sim bot ...` plays many
// games with a bot instead; see BotUsage. Bad arguments, files or button
// names: exit code 2; a step that never settles: exit code 3.

#include "BotArguments.h"
#include "BotMerge.h"
#include "BotRun.h"
#include "LevelFile.h"
#include "SimArguments.h"
#include "Simulation.h"
#include "app/CommandLine.h"
#include "app/PlayJournal.h"
#include "pools/TilePools.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

namespace
{

using namespace Quillaby;

constexpr int BadInput = 2;

int Fail(const std::string& error, bool withUsage)
{
    std::fprintf(stderr, "quillaby-sim: %s\n", error.c_str());
    if (withUsage)
        std::fprintf(stderr, "%.*s\n", int(Sim::Usage.size()), Sim::Usage.data());
    return BadInput;
}

// Plays a journal again: its report like a run's, exit 1 on a divergence.
int Replay(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return Fail("--replay takes one journal file and nothing else", true);
    std::string error;
    const auto journal = PlayJournal::Load(args.front(), error);
    if (!journal)
        return Fail("--replay " + error, false);
    Sim::Simulation simulation(Sim::ReplayArguments(*journal));
    const nlohmann::json out = simulation.Replay(*journal);
    const auto& failure = simulation.GetFailure();
    if (!failure || failure->ExitCode == Sim::Simulation::Diverged)
        std::printf("%s\n", out.dump().c_str());
    if (failure)
    {
        std::fprintf(stderr, "quillaby-sim: %s\n", failure->Message.c_str());
        return failure->ExitCode;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string usage = std::string(Sim::Usage) + "\n\n" + std::string(Sim::BotUsage) + "\n";
    if (const auto answered = CommandLine::AnswerHelpOrVersion(argc, argv, "quillaby-sim", usage))
        return *answered;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "bot")
        return Sim::RunBot({args.begin() + 1, args.end()});
    if (!args.empty() && args.front() == "bot-merge")
        return Sim::RunBotMerge({args.begin() + 1, args.end()});
    if (!args.empty() && args.front() == "--replay")
        return Replay({args.begin() + 1, args.end()});
    std::string error;
    const auto arguments = Sim::ParseArguments(args, error);
    if (!arguments)
        return Fail(error, true);
    std::optional<LevelData> level;
    if (!arguments->Level.empty())
    {
        level = Sim::ReadLevel(arguments->Level, error);
        if (!level)
            return Fail(error, false);
    }
    if (!Sim::CheckConfig(arguments->Config, error))
        return Fail(error, false);
    // The game would draw a fresh order in place of one that does not fit.
    if (const auto problem =
            level ? TilePools::ColorOrderProblem(arguments->Colors, *level) : std::string();
        !arguments->Colors.empty() && !problem.empty())
        return Fail("--colors: " + problem, false);
    Sim::Simulation simulation(*arguments);
    if (!simulation.Start(level, error))
        return Fail(error, false);
    const auto out = simulation.Run();
    if (const auto& failure = simulation.GetFailure())
    {
        std::fprintf(stderr, "quillaby-sim: %s\n", failure->Message.c_str());
        return failure->ExitCode;
    }
    std::printf("%s\n", out->dump().c_str());
    return 0;
}
