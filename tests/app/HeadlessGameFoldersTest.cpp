/*
 * Checks which leftover game folders in the temp directory are removed when a process makes its
 * first headless game. The test plants three folders: one named after an ended process, one after
 * this live process, and one with no process number. A forked child then makes and destroys a
 * game, and the parent looks at what is left.
 */
#include "app/HeadlessGame.h"

#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillaby
{
namespace
{

namespace fs = std::filesystem;

// Gives the id of a process that has already exited. The wait matters: until it is reaped, an
// exited child still holds its id and would look alive.
pid_t EndedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

TEST(HeadlessGameFolders, AFirstGameRemovesTheFoldersOfKilledGamesAndKeepsThoseOfLiveOnes)
{
    const fs::path temp = fs::temp_directory_path();
    const fs::path ended = temp / fmt::format("quillaby-game-{}-3", EndedProcess());
    const fs::path live = temp / fmt::format("quillaby-game-{}-7", getpid());
    const fs::path other = temp / "quillaby-game-notes";
    for (const fs::path& folder : {ended, live, other})
        fs::create_directories(folder / "assets" / "levels");

    // A process of its own: only its first game looks.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
    {
        {
            // The inner scope destroys the game before _exit, which runs no destructors; otherwise
            // the child's own folder would stay behind.
            HeadlessGame game;
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_FALSE(fs::exists(temp / fmt::format("quillaby-game-{}-0", child))) << "its own, removed";
    for (const fs::path& folder : {live, other})
        fs::remove_all(folder);
}

} // namespace
} // namespace Quillaby
