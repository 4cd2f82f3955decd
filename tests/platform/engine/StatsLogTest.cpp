/*
 * Runs a real window loop for a few frames with a stats log attached, then reads the file back as
 * words and checks its lines. Phase lines mark one-time moments and frame lines carry figures and
 * whether the frame was presented. A log that cannot be opened is reported as null.
 */
#include "platform/engine/StatsLog.h"

#include "platform/engine/Engine.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Window.h"
#include "platform/input/FrameInput.h"
#include "platform/render/Renderer.h"
#include "support/HeadlessWindow.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace Quillaby::Platform
{
namespace
{

// The process id keeps test processes running side by side from sharing a file.
std::filesystem::path StatsPath()
{
    return std::filesystem::temp_directory_path() /
           ("quillaby-stats-" + std::to_string(getpid()) + ".txt");
}

std::vector<std::vector<std::string>> Lines(const std::filesystem::path& path)
{
    std::vector<std::vector<std::string>> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
    {
        // Lines starting with # are not data and would shift the expected line numbers.
        if (line.starts_with("#"))
            continue;
        std::istringstream words(line);
        lines.emplace_back();
        for (std::string word; words >> word;)
            lines.back().push_back(word);
    }
    return lines;
}

TEST(StatsLog, TheWindowLoopWritesALinePerFrameAndTheFirstPresentedFrameOnce)
{
    // This scope ends the loop, the window and the log before the file is read. The loop gets a
    // plain pointer to the log, which is declared first and so goes last.
    const auto path = StatsPath();
    {
        auto stats = StatsLog::Open(path.string());
        ASSERT_NE(stats, nullptr);
        stats->Phase("window");
        auto window = Window::Open(HeadlessWindow("stats"));
        ASSERT_NE(window, nullptr);
        Engine engine;
        Render::Renderer renderer(window->Backend());
        Input::FrameInput input;
        MainLoop loop(engine, *window, renderer, input);
        loop.SetStats(stats.get());
        loop.RunFrames(3);
    }
    const auto lines = Lines(path);
    std::filesystem::remove(path);
    // Three frame lines plus two phases: the window opening and the first presented frame, noted
    // right after that frame's line.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0][0], "phase");
    EXPECT_EQ(lines[0][1], "window");
    EXPECT_GE(std::stod(lines[0][2]), 0.0);
    // The first frame presents (a new screen), the two after it show nothing new.
    const std::vector<std::string> kinds = {"phase", "frame", "phase", "frame", "frame"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i][0], kinds[i]) << "line " << i;
    EXPECT_EQ(lines[1].size(), 8u);
    EXPECT_EQ(lines[1][7], "presented");
    EXPECT_EQ(lines[2][1], "first_frame");
    EXPECT_EQ(lines[3][7], "skipped");
    EXPECT_EQ(lines[4][7], "skipped");
    // These are the frame lines. Words 1 to 5 must parse as numbers, and word 7 is the outcome
    // checked above.
    for (const std::size_t frame : {1u, 3u, 4u})
        for (std::size_t field = 1; field <= 5; ++field)
            EXPECT_GE(std::stod(lines[frame][field]), 0.0) << "line " << frame;
}

TEST(StatsLog, AFileThatCannotBeWrittenGivesNoLog)
{
    EXPECT_EQ(StatsLog::Open("/nonexistent-folder/stats.txt"), nullptr);
}

} // namespace
} // namespace Quillaby::Platform
