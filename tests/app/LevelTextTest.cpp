#include "app/LevelText.h"

#include "app/ScreenScenes.h"
#include "core/LevelReader.h"
#include "platform/resources/AssetRoot.h"
#include "platform/resources/TextFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

// What the editor saves of any level is what the level's own file reads to.
TEST(LevelFileText, EveryShippedLevelReadsBackToTheSameRecord)
{
    const std::filesystem::path folder = Platform::DefaultAssetRoot() / "levels";
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const auto number = LevelReader::NumberOfFile(entry.path());
        if (!number)
            continue;
        const auto text = Platform::ReadTextFile(entry.path(), 1 << 20);
        ASSERT_TRUE(text.Text) << entry.path();
        const auto shipped = LevelReader::Parse(*text.Text, entry.path().string(), number);
        ASSERT_TRUE(shipped.Ok()) << shipped.Error;
        const auto again = LevelReader::Parse(LevelText::Format(*shipped.Value), "written", number);
        ASSERT_TRUE(again.Ok()) << again.Error;
        EXPECT_EQ(*again.Value, *shipped.Value) << entry.path();
        ++levels;
    }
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
    const std::filesystem::path folder = Platform::DefaultAssetRoot() / "levels";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const auto number = LevelReader::NumberOfFile(entry.path());
        if (!number)
            continue;
        const auto text = Platform::ReadTextFile(entry.path(), 1 << 20);
        ASSERT_TRUE(text.Text) << entry.path();
        const auto shipped = LevelReader::Parse(*text.Text, entry.path().string(), number);
        ASSERT_TRUE(shipped.Ok()) << shipped.Error;
        const std::vector<std::string> written = GridLines(LevelText::Format(*shipped.Value));
        EXPECT_EQ(written.size(), std::size_t(shipped.Value->Height)) << entry.path();
        EXPECT_EQ(written, GridLines(*text.Text)) << entry.path();
    }
}

} // namespace
} // namespace Quillaby
