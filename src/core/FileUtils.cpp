/*
 * Loads levels and the configuration from resource paths. The public loaders share Load, which
 * resolves the path, reads the text and passes it to the parser for that record, stopping with a
 * message at the first step that fails.
 */
#include "core/FileUtils.h"

#include "core/ConfigReader.h"
#include "core/LevelReader.h"
#include "platform/resources/Resources.h"

#include <fmt/format.h>

namespace Quillaby::FileUtils
{

namespace
{

// The file as the designer knows it ("assets/levels/3.json").
std::string DisplayName(const Platform::Resources& resources, const std::filesystem::path& file)
{
    // Keeps the root's own folder name but drops what lies above it: root "x/assets" and file
    // "x/assets/levels/3.json" give "assets/levels/3.json".
    const auto& root = resources.AssetRoot();
    return (root.filename() / file.lexically_relative(root)).generic_string();
}

template <typename Record, typename Parser>
LoadResult<Record> Load(const Platform::Resources& resources, std::string_view path, Parser parse)
{
    const auto file = resources.Resolve(path);
    if (!file)
    {
        // No file was resolved, so the message can show only the path as requested.
        return {std::nullopt, fmt::format("{}: not a valid resource path", path)};
    }
    const auto text = resources.ReadText(path);
    if (!text.Text)
    {
        return {std::nullopt, fmt::format("{}: {}", DisplayName(resources, *file), text.Error)};
    }
    return parse(*text.Text, DisplayName(resources, *file));
}

} // namespace

std::string LevelPath(std::int32_t levelNum)
{
    return fmt::format("Levels/{}", levelNum);
}

LoadResult<LevelData> LoadLevel(const Platform::Resources& resources, std::int32_t levelNum)
{
    // Passes the number on to the parser, which LoadLevelAt cannot do as it has just a path.
    return Load<LevelData>(resources, LevelPath(levelNum),
                           [levelNum](std::string_view text, std::string_view source)
                           { return LevelReader::Parse(text, source, levelNum); });
}

LoadResult<LevelData> LoadLevelAt(const Platform::Resources& resources, std::string_view path)
{
    return Load<LevelData>(resources, path,
                           [](std::string_view text, std::string_view source)
                           { return LevelReader::Parse(text, source); });
}

bool FileExists(const Platform::Resources& resources, std::string_view path)
{
    // Reads and parses the whole level, so it costs as much as loading, and a file with bad
    // content gives false.
    return LoadLevelAt(resources, path).Ok();
}

LoadResult<GameConfiguration> LoadConfiguration(const Platform::Resources& resources,
                                                std::string_view path)
{
    return Load<GameConfiguration>(resources, path, ConfigReader::Parse);
}

} // namespace Quillaby::FileUtils
