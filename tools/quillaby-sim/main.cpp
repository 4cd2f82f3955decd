// Plays a level through the real game without a screen and prints what each
// step did as one JSON object; see Usage. Bad arguments, files or button names:
// exit code 2; a step that never settles: exit code 3.

#include "SimArguments.h"
#include "Simulation.h"
#include "core/ConfigReader.h"
#include "core/LevelReader.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace
{

using namespace Quillaby;

constexpr int BadInput = 2;

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<LevelData> ReadLevel(const std::filesystem::path& path, std::string& error)
{
    const auto text = ReadFile(path, error);
    if (!text)
        return std::nullopt;
    // Parse checks the level too.
    auto level = LevelReader::Parse(*text, path.string());
    if (!level.Ok())
        error = level.Error;
    return std::move(level.Value);
}

bool CheckConfig(const std::filesystem::path& path, std::string& error)
{
    if (path.empty())
        return true;
    const auto text = ReadFile(path, error);
    if (!text)
        return false;
    // Parse checks the configuration too.
    const auto config = ConfigReader::Parse(*text, path.string());
    error = config.Error;
    return config.Ok();
}

int Fail(const std::string& error, bool withUsage)
{
    std::fprintf(stderr, "quillaby-sim: %s\n", error.c_str());
    if (withUsage)
        std::fprintf(stderr, "%.*s\n", int(Sim::Usage.size()), Sim::Usage.data());
    return BadInput;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto arguments =
        Sim::ParseArguments(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!arguments)
        return Fail(error, true);
    std::optional<LevelData> level;
    if (!arguments->Level.empty())
    {
        level = ReadLevel(arguments->Level, error);
        if (!level)
            return Fail(error, false);
    }
    if (!CheckConfig(arguments->Config, error))
        return Fail(error, false);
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
