#pragma once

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
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// The tool is built next to this test executable.
inline fs::path SimPath()
{
    return fs::read_symlink("/proc/self/exe").parent_path() / "quillaby-sim";
}

inline std::string ReadAll(const fs::path& path)
{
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
        folder = fs::temp_directory_path() / ("quillaby-sim-test-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A level file of the given Grid rows, every colour available, with a goal
    // too far to reach.
    std::string WriteLevel(const std::vector<std::string>& rows)
    {
        json level = {
            {"Number", 1},
            {"Width", 0},
            {"Height", rows.size()},
            {"Moves", 10},
            {"Star1Score", 100},
            {"Star2Score", 200},
            {"Star3Score", 300},
            {"Grid", rows},
            {"Goals", {{{"Type", "CollectTiles"}, {"ColorTileType", "Color6"}, {"Amount", 999}}}},
            {"AvailableColors", {0, 1, 2, 3, 4, 5}}};
        std::istringstream first(rows.front());
        int width = 0;
        for (std::string token; first >> token;)
            ++width;
        level["Width"] = width;
        return WriteFile("level.json", level.dump());
    }

    std::string WriteFile(const std::string& name, const std::string& text)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    SimRun Run(const std::vector<std::string>& args)
    {
        std::string command = "'" + SimPath().string() + "'";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        const fs::path errors = folder / "stderr.txt";
        command += " 2>'" + errors.string() + "'";
        SimRun run;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.Out.append(buffer, read);
        const int status = pclose(pipe);
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Err = ReadAll(errors);
        return run;
    }

    json RunJson(const std::vector<std::string>& args)
    {
        const SimRun run = Run(args);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return json::parse(run.Out);
    }

    fs::path folder;
};

} // namespace Quillaby::SimTest
