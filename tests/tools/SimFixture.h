/*
 * Runs the quillaby-sim executable as a child process and hands its exit code, output and error
 * text to GoogleTest tests. A test writes its input with WriteLevel or WriteFile, puts the
 * returned path among the arguments, and calls Run, or RunJson when it expects success and JSON.
 * The input files and the captured error text all go into the fixture's folder.
 */
#pragma once

#include "support/LevelSketch.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Quillaby::SimTest
{

namespace fs = std::filesystem;
using nlohmann::json;

struct SimRun
{
    // Stays -1 when the status from pclose is not a normal exit.
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// The tool is built next to this test executable.
inline fs::path SimPath()
{
    // The link names the running executable, so the working directory does not matter.
    return fs::read_symlink("/proc/self/exe").parent_path() / "quillaby-sim";
}

inline std::string ReadAll(const fs::path& path)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the built quillaby-sim in a private folder where level files are written.
class QuillabySim : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(SimPath())) << "build the quillaby-sim target first";
    }

    // A level file of the given Grid rows, every colour available, with a goal
    // too far to reach.
    std::string WriteLevel(const std::vector<std::string>& rows,
                           std::vector<Quillaby::PowerupType> powerups = {})
    {
        Quillaby::LevelSketch level;
        level.Rows = rows;
        level.Powerups = std::move(powerups);
        level.Moves = 10;
        level.Goals = R"({"Type": "CollectTiles", "ColorTileType": "Color6", "Amount": 999})";
        level.Star1 = 100;
        level.Star2 = 200;
        level.Star3 = 300;
        // The file name is fixed, so a second level in the same test replaces the first.
        return WriteFile("level.json", Quillaby::LevelText(level));
    }

    std::string WriteFile(const std::string& name, const std::string& text)
    {
        const fs::path path = folder.Path() / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    SimRun Run(const std::vector<std::string>& args)
    {
        // popen goes through a shell; the quotes keep a path with spaces in one piece. An argument
        // must not hold a single quote itself.
        std::string command = "'" + SimPath().string() + "'";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        const fs::path errors = folder.Path() / "stderr.txt";
        // The pipe carries standard output only, so errors go to a file that is read once the
        // process has ended.
        command += " 2>'" + errors.string() + "'";
        SimRun run;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.Out.append(buffer, read);
        // Waits for the process and returns a wait status, not the exit code: exit code 2 arrives
        // as 512 on Linux, hence the macros.
        const int status = pclose(pipe);
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Err = ReadAll(errors);
        return run;
    }

    json RunJson(const std::vector<std::string>& args)
    {
        const SimRun run = Run(args);
        // ASSERT_EQ would not compile in a function that returns a value, so parsing goes on after
        // a failure and throws if the output is not JSON.
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return json::parse(run.Out);
    }

    Quillaby::TempFolder folder;
};

} // namespace Quillaby::SimTest
