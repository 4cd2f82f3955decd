/*
 * Runs the built programs as real processes and judges them by exit code, error text and the files
 * they leave. The fixture gives a test its own temporary folder, and Run builds a shell command,
 * catches standard error in that folder and removes the capture again, so that Entries shows just
 * what the game left there. The tests expect exit code 2 for arguments or input that cannot be
 * used and 1 for a run that fails on its way. Cases that need a special environment, such as a
 * missing display or a file size limit, pass it as shell words in front of the game.
 */
#include "platform/prefs/SqlitePrefs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// ExitCode stays -1 when the command did not end with a normal exit, so it matches none of the
// codes the tests expect.
struct GameRun
{
    int ExitCode = -1;
    std::string Err;
};

class QuillabyCommandLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(GamePath())) << "build the quillaby target first";
        // The process id keeps test programs that run at the same time apart. Ids are reused, so a
        // folder left by an earlier process is emptied first.
        folder = fs::temp_directory_path() / ("quillaby-cli-test-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static fs::path GamePath()
    {
        // The game is looked for beside the running test program, whatever the working directory
        // is. The /proc link makes this work on Linux.
        return fs::read_symlink("/proc/self/exe").parent_path() / "quillaby";
    }

    // Runs the game (or a copy of it) with `args` through the shell words
    // `launch` (a limit, say).
    GameRun Run(const std::vector<std::string>& args, const std::string& launch = "exec",
                const fs::path& game = GamePath())
    {
        // Arguments stand in single quotes inside the double quotes of sh -c, so they must not
        // contain quotes, dollar signs, backticks or backslashes. With exec the game takes the
        // place of the inner shell, and its exit code comes through unchanged.
        std::string command = launch + " '" + game.string() + "'";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        const fs::path errors = folder / "stderr.txt";
        command += " 2>'" + errors.string() + "' >/dev/null";
        const int status = std::system(("sh -c \"" + command + "\"").c_str());
        std::ifstream file(errors);
        std::ostringstream text;
        text << file.rdbuf();
        // Removed before returning, or Entries would list it beside the files of the game.
        fs::remove(errors);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        // The order of a directory listing is unspecified; the comparisons hold because they
        // expect a single name.
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder;
};

// A plain "not above 0" test lets infinity through, and comparisons with nan are false, so both
// need a check of their own. 1e999 is a well-formed number too large for a double.
TEST_F(QuillabyCommandLine, OptionsWithoutAUsableValueAreRefusedWithExitTwo)
{
    const struct
    {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{"--seconds", "nan"}, "--seconds wants a number of seconds above 0"},
        {{"--seconds", "-nan"}, "--seconds wants a number of seconds above 0"},
        {{"--seconds", "inf"}, "--seconds wants a number of seconds above 0"},
        {{"--seconds", "1e999"}, "--seconds wants a number of seconds above 0"},
        {{"--screenshot", ""}, "--screenshot wants a file name"},
        {{"--frames", "0"}, "--frames wants a whole number from 1"},
    };
    for (const auto& bad : cases)
    {
        // Headless, so an option taken by mistake cannot open a window.
        std::vector<std::string> args{"--screenshot", (folder / "shot.png").string()};
        // The bad option comes after a valid --screenshot, so in the case of the empty file name
        // the second value has to be refused although the first was fine.
        args.insert(args.end(), bad.Args.begin(), bad.Args.end());
        const GameRun run = Run(args);
        EXPECT_EQ(run.ExitCode, 2) << bad.Args[1];
        EXPECT_NE(run.Err.find(bad.Message), std::string::npos) << run.Err;
    }
}

// Options that contradict each other give 2, while a stats file that cannot be written gives 1.
// The three targets fail in different ways: /dev/full opens but has no space for the data, a
// folder cannot be opened as a file for writing, and /proc/version does not take writes.
TEST_F(QuillabyCommandLine, OptionsThatCannotBeCarriedOutFailWithTheReason)
{
    const std::string shot = (folder / "shot.png").string();
    const struct
    {
        std::vector<std::string> Args;
        int ExitCode;
        std::string Message;
    } cases[] = {
        {{"--layout", "--scene", "map"}, 2, "--layout prints the game screen's layout"},
        {{"--layout", "--scene", "home"}, 2, "--layout prints the game screen's layout"},
        {{"--layout", "--demo"}, 2, "--layout prints the game screen's layout"},
        {{"--screenshot", shot, "--frames", "1", "--stats", "/dev/full"},
         1,
         "cannot write /dev/full: No space left on device"},
        {{"--screenshot", shot, "--frames", "1", "--stats", folder.string()},
         1,
         "cannot write the stats file"},
        {{"--screenshot", shot, "--frames", "1", "--stats", "/proc/version"},
         1,
         "cannot write /proc/version"},
    };
    for (const auto& bad : cases)
    {
        const GameRun run = Run(bad.Args);
        EXPECT_EQ(run.ExitCode, bad.ExitCode) << bad.Args[1];
        EXPECT_NE(run.Err.find(bad.Message), std::string::npos) << run.Err;
    }
}

TEST_F(QuillabyCommandLine, EveryProgramAnswersHelpAndVersionOnItsOutput)
{
    const fs::path out = folder / "stdout.txt";
    for (const char* program : {"quillaby", "quillaby-sim", "quillaby-check-levels", "svg-preview"})
    {
        for (const char* option : {"--help", "-h", "--version"})
        {
            // Run throws standard output away, and here it is the output that counts, so the
            // command is built by hand. The redirection empties the file each time, and no text
            // from the previous program can pass for an answer.
            const std::string command = "'" + (GamePath().parent_path() / program).string() + "' " +
                                        option + " >'" + out.string() + "' 2>/dev/null";
            const int status = std::system(command.c_str());
            std::ifstream file(out);
            std::ostringstream text;
            text << file.rdbuf();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << program << " " << option;
            // The text must begin with the expected words, so nothing may be printed ahead of
            // them. Lower case lets "Usage:" or a capitalised program name match; the blank after
            // the name keeps "quillaby" from matching "quillaby-sim".
            const std::string expected =
                std::string(option) == "--version" ? std::string(program) + " " : "usage:";
            std::string lower = text.str();
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            EXPECT_EQ(lower.find(expected), 0u) << program << " " << option << ": " << text.str();
        }
    }
}

TEST_F(QuillabyCommandLine, WithoutADisplayTheGameSaysSoAndExitsWithoutHoldingTheStore)
{
    // XDG_DATA_HOME puts the store into the test folder, away from the player's own progress. A
    // game that hung would be ended by timeout with code 124, which fails the check for 1.
    const GameRun run =
        Run({}, "XDG_DATA_HOME='" + folder.string() +
                    "' exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find("no display"), std::string::npos) << run.Err;
}

// A copy of the game far from any assets folder says where it looked and
// takes the folder it is given.
TEST_F(QuillabyCommandLine, CheckLevelsWithoutAssetsSaysWhereItLookedAndWhatToPass)
{
    const fs::path lone = folder / "bin" / "quillaby";
    fs::create_directories(lone.parent_path());
    fs::copy_file(GamePath(), lone);

    const GameRun lost = Run({"--check-levels"}, "exec", lone);
    EXPECT_EQ(lost.ExitCode, 2);
    EXPECT_NE(lost.Err.find((folder / "bin").string()), std::string::npos) << lost.Err;
    EXPECT_NE(lost.Err.find("--assets DIR"), std::string::npos) << lost.Err;

    // The same lone copy now succeeds, so the assets folder was all it lacked.
    const GameRun given =
        Run({"--check-levels", "--assets", (fs::path(QUILLABY_SOURCE_DIR) / "assets").string()},
            "exec", lone);
    EXPECT_EQ(given.ExitCode, 0) << given.Err;
}

TEST_F(QuillabyCommandLine, AScreenshotIsWholeAtItsPathOrTheRunFailsWithTheReason)
{
    const GameRun written = Run({"--screenshot", (folder / "shot.png").string(), "--frames", "1"});
    EXPECT_EQ(written.ExitCode, 0) << written.Err;
    EXPECT_EQ(Entries(), std::vector<std::string>{"shot.png"}) << "no temporary file is left";
    // A size above 1000 bytes rules out an empty file or a bare header.
    EXPECT_GT(fs::file_size(folder / "shot.png"), 1000u);

    // The middle value goes in front of the game as Run's launch words. In the last case the
    // ignored XFSZ signal stays ignored across exec, so a write past the limit returns an error
    // the game can report instead of killing it.
    const struct
    {
        std::string Path;
        std::string Launch;
        std::string Reason;
    } cases[] = {
        // Every write fails there.
        {"/proc/version", "exec", "cannot write /proc/version"},
        // A device is never replaced by a file.
        {"/dev/full", "exec", "cannot write /dev/full: not a regular file"},
        {(folder / "missing" / "shot.png").string(), "exec", "No such file or directory"},
        // A full disk, as a file size limit: the old screenshot stays as it was.
        {(folder / "shot.png").string(), "trap '' XFSZ; ulimit -f 8; exec", "File too large"},
    };
    const auto before = fs::file_size(folder / "shot.png");
    for (const auto& [path, limit, reason] : cases)
    {
        const GameRun run = Run({"--screenshot", path, "--frames", "1"}, limit);
        EXPECT_EQ(run.ExitCode, 1) << path;
        EXPECT_NE(run.Err.find(reason), std::string::npos) << run.Err;
    }
    // One name in the folder shows that no failed run left a partial file behind and that the
    // missing folder was not created.
    EXPECT_EQ(Entries(), std::vector<std::string>{"shot.png"});
    EXPECT_EQ(fs::file_size(folder / "shot.png"), before);
}

// The first game is played by a forked child that just holds the store open. One pipe tells the
// parent that the store is open and written, the other tells the child that it may go; without
// them the second game could start too early or find the store free again.
TEST_F(QuillabyCommandLine, ASecondGameOnTheSameStoreSaysTheFirstIsRunningAndExits)
{
    // The same path the second game arrives at through XDG_DATA_HOME below.
    const fs::path store = folder / "quillaby" / "progress.db";
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t first = fork();
    ASSERT_NE(first, -1);
    if (first == 0)
    {
        Quillaby::Platform::SqlitePrefs prefs(store);
        prefs.SetInt("num_coins", 42);
        char byte = 1;
        const bool ok = write(ready[1], &byte, 1) == 1 && read(done[0], &byte, 1) >= 0;
        // _exit leaves without running destructors or the test framework's exit code, which belong
        // to the parent. The store's destructor does not run either, so the 42 read back below
        // must have been saved by SetInt itself.
        _exit(ok ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // A game that did start would run until the time limit ends it.
    // No screen, so no message box waits for a click.
    const GameRun second =
        Run({}, "SDL_VIDEODRIVER=dummy XDG_DATA_HOME='" + folder.string() + "' exec timeout 20");
    ASSERT_EQ(write(done[1], &byte, 1), 1);
    int status = 0;
    // The child has to be gone before the store is opened again below, since it holds the store
    // until it exits.
    ASSERT_EQ(waitpid(first, &status, 0), first);

    EXPECT_EQ(second.ExitCode, 1);
    EXPECT_NE(second.Err.find("quillaby: Quillaby is already running"), std::string::npos)
        << second.Err;
    EXPECT_EQ(Quillaby::Platform::SqlitePrefs(store).GetInt("num_coins"), 42);
    for (int end : {ready[0], ready[1], done[0], done[1]})
        close(end);
}

} // namespace

// The three journals fail at different depths: JSON cut off in the middle of a list, a whole
// document with another version number, and one of version 1 that has no level to play.
TEST_F(QuillabyCommandLine, AReplayOfADamagedJournalSaysWhyAndExitsTwo)
{
    const fs::path journal = folder / "play.json";
    const struct
    {
        std::string Text;
        std::string Reason;
    } cases[] = {
        {R"({"version": 1, "frames": [166)", "truncated"},
        {R"({"version": 3, "frames": []})", "journal version 3"},
        {R"({"version": 1, "frames": []})", "no level record or configuration"},
    };
    for (const auto& damaged : cases)
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the game starts. Going through a file also keeps the JSON's double quotes out of Run's
        // command.
        std::ofstream(journal, std::ios::binary) << damaged.Text;
        const GameRun run = Run({"--replay", journal.string()});
        EXPECT_EQ(run.ExitCode, 2) << damaged.Text;
        EXPECT_NE(run.Err.find("This replay cannot be played: " + journal.string()),
                  std::string::npos)
            << run.Err;
        EXPECT_NE(run.Err.find(damaged.Reason), std::string::npos) << run.Err;
    }
    // The replay plays the journal's level in its window, and nothing else.
    const GameRun mixed = Run({"--replay", journal.string(), "--level", "3"});
    EXPECT_EQ(mixed.ExitCode, 2);
    EXPECT_NE(mixed.Err.find("--replay plays the journal's own level"), std::string::npos)
        << mixed.Err;
}
