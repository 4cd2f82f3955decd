/*
 * Checks that reading a text file gives either its text or a reason, for files that are too large,
 * missing or not regular.
 */
#include "platform/resources/TextFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace Quillaby
{
namespace
{

using Platform::ReadTextFile;

TEST(TextFile, ReadsRegularFilesUpToTheLimitAndSaysWhyNot)
{
    const TempFolder assets;
    // Written just so that the levels folder exists.
    assets.Write("levels/.keep", "");
    assets.Write("ten.json", std::string(10, 'x'));
    assets.Write("eleven.json", std::string(11, 'x'));
    // Opening a pipe for reading waits until a writer comes, so the kind of file must be known
    // before it is read.
    ASSERT_EQ(::mkfifo((assets.Path() / "fifo.json").c_str(), 0600), 0);
    const struct
    {
        std::filesystem::path File;
        std::string Error; // empty: read
    } cases[] = {
        {assets.Path() / "ten.json", ""},
        {assets.Path() / "eleven.json", "is larger than 10 bytes"},
        {assets.Path() / "missing.json", "no such file"},
        {assets.Path() / "levels", "not a regular file"},
        // Neither blocks nor grows without end.
        {assets.Path() / "fifo.json", "not a regular file"},
        {"/dev/zero", "not a regular file"},
    };
    for (const auto& [file, error] : cases)
    {
        // The limit is inclusive: 10 bytes pass and 11 are refused.
        const auto read = ReadTextFile(file, 10);
        EXPECT_EQ(read.Text.has_value(), error.empty()) << file;
        EXPECT_EQ(read.Error, error) << file;
    }
    EXPECT_EQ(ReadTextFile(assets.Path() / "ten.json", 10).Text, std::string(10, 'x'));
}

} // namespace
} // namespace Quillaby
