#include "platform/resources/TextFile.h"

#include "platform/resources/TempAssets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace Quillaby::Platform
{
namespace
{

TEST(TextFile, ReadsRegularFilesUpToTheLimitAndSaysWhyNot)
{
    const TempAssets assets;
    assets.Write("ten.json", std::string(10, 'x'));
    assets.Write("eleven.json", std::string(11, 'x'));
    ASSERT_EQ(::mkfifo((assets.Root() / "fifo.json").c_str(), 0600), 0);
    const struct
    {
        std::filesystem::path File;
        std::string Error; // empty: read
    } cases[] = {
        {assets.Root() / "ten.json", ""},
        {assets.Root() / "eleven.json", "is larger than 10 bytes"},
        {assets.Root() / "missing.json", "no such file"},
        {assets.Root() / "levels", "not a regular file"},
        // Neither blocks nor grows without end.
        {assets.Root() / "fifo.json", "not a regular file"},
        {"/dev/zero", "not a regular file"},
    };
    for (const auto& [file, error] : cases)
    {
        const auto read = ReadTextFile(file, 10);
        EXPECT_EQ(read.Text.has_value(), error.empty()) << file;
        EXPECT_EQ(read.Error, error) << file;
    }
    EXPECT_EQ(ReadTextFile(assets.Root() / "ten.json", 10).Text, std::string(10, 'x'));
}

} // namespace
} // namespace Quillaby::Platform
