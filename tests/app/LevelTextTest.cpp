#include "app/LevelText.h"

#include "app/ScreenScenes.h"
#include "core/LevelReader.h"
#include "platform/resources/AssetRoot.h"
#include "platform/resources/TextFile.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

// Calls `check` with each shipped level's file text and record; how many.
int ForEachShippedLevel(const std::function<void(const std::filesystem::path&, const std::string&,
                                                 const LevelData&)>& check)
{
    const std::filesystem::path folder = Platform::DefaultAssetRoot() / "levels";
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const auto number = LevelReader::NumberOfFile(entry.path());
        if (!number)
            continue;
        const auto text = Platform::ReadTextFile(entry.path(), 1 << 20);
        EXPECT_TRUE(text.Text) << entry.path();
        const auto shipped =
            LevelReader::Parse(text.Text.value_or(""), entry.path().string(), number);
        EXPECT_TRUE(shipped.Ok()) << shipped.Error;
        if (text.Text && shipped.Ok())
            check(entry.path(), *text.Text, *shipped.Value);
        ++levels;
    }
    return levels;
}

// What the editor saves of any level is what the level's own file reads to.
TEST(LevelFileText, EveryShippedLevelReadsBackToTheSameRecord)
{
    const int levels = ForEachShippedLevel(
        [](const std::filesystem::path& file, const std::string&, const LevelData& shipped)
        {
            const auto again =
                LevelReader::Parse(LevelText::Format(shipped), "written", shipped.Number);
            ASSERT_TRUE(again.Ok()) << again.Error;
            EXPECT_EQ(*again.Value, shipped) << file;
        });
    EXPECT_GE(levels, ScreenScenes::MapLevels);
}

// The lines of `text` that hold one grid row each, as the shipped files have them.
std::vector<std::string> GridLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inGrid = false;
    for (std::string line; std::getline(in, line);)
    {
        if (line.ends_with("\"Grid\": ["))
            inGrid = true;
        else if (inGrid && line.starts_with("  ]"))
            inGrid = false;
        else if (inGrid)
            lines.push_back(line.ends_with(',') ? line.substr(0, line.size() - 1) : line);
    }
    return lines;
}

// A designer's diff of a saved level reads like one of a shipped level's.
TEST(LevelFileText, WritesEveryGridRowOnALineAsTheShippedLevelsDo)
{
    ForEachShippedLevel(
        [](const std::filesystem::path& file, const std::string& text, const LevelData& shipped)
        {
            const std::vector<std::string> written = GridLines(LevelText::Format(shipped));
            EXPECT_EQ(written.size(), std::size_t(shipped.Height)) << file;
            EXPECT_EQ(written, GridLines(text)) << file;
        });
}

} // namespace
} // namespace Quillaby
