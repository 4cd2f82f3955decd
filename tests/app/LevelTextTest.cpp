#include "app/LevelText.h"

#include "app/ScreenScenes.h"
#include "core/LevelReader.h"
#include "platform/resources/AssetRoot.h"
#include "platform/resources/TextFile.h"

#include <filesystem>
#include <gtest/gtest.h>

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

} // namespace
} // namespace Quillaby
