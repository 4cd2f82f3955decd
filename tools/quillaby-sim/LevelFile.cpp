/*
 * Reads level and configuration files for a run, with ReadFile as the shared first step: its text
 * goes on to a parser, and a failure at either stage puts its reason in the caller's `error`.
 */
#include "LevelFile.h"

#include "core/ConfigReader.h"
#include "core/LevelReader.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextFile.h"

namespace Quillaby::Sim
{

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error)
{
    auto text = Platform::ReadTextFile(path, Platform::Resources::MaxTextBytes);
    // `error` keeps its earlier content when the file reads well.
    if (!text.Text)
        error = path.string() + ": " + text.Error;
    return std::move(text.Text);
}

std::optional<LevelData> ReadLevel(const std::filesystem::path& path, std::string& error)
{
    const auto text = ReadFile(path, error);
    if (!text)
        return std::nullopt;
    // Parse checks the level too, as the game and the level check do.
    auto level = LevelReader::Parse(*text, path.string(), LevelReader::NumberOfFile(path));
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
    // Copied on success too, so whatever `error` held before is replaced once the text has been
    // parsed.
    error = config.Error;
    return config.Ok();
}

} // namespace Quillaby::Sim
