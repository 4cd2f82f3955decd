#include "LevelFile.h"

#include "core/ConfigReader.h"
#include "core/LevelReader.h"

#include <fstream>
#include <sstream>

namespace Quillaby::Sim
{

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

} // namespace Quillaby::Sim
