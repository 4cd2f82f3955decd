/*
 * Runs the built game with its layout option as a separate process, parses the JSON it prints, and
 * checks the rectangles of the board, the power-up bar and the HUD. The first test goes through
 * three levels at six window sizes and looks for parts that are empty, outside the window,
 * overlapping or on the wrong side of the board. The second asks that the board keep a minimum
 * share of the window.
 */
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

namespace
{

namespace fs = std::filesystem;
using nlohmann::json;

struct Rect
{
    double X, Y, W, H;
    double Right() const { return X + W; }
    double Bottom() const { return Y + H; }
    bool Overlaps(const Rect& o) const
    {
        // Strict comparisons let parts touch: one spanning 0 to 10 and another starting at 10 do
        // not overlap, because 10 < 10 is false.
        return X < o.Right() && o.X < Right() && Y < o.Bottom() && o.Y < Bottom();
    }
};

Rect RectOf(const json& value)
{
    return {value["x"], value["y"], value["w"], value["h"]};
}

// `quillaby --layout` from the build folder, run in the source tree for its assets.
json Layout(int level, int width, int height)
{
    // The link leads to the running test program, so the game must have been built into the same
    // folder.
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "quillaby";
    const std::string command = "cd '" QUILLABY_SOURCE_DIR "' && '" + game.string() +
                                "' --layout --level " + std::to_string(level) + " --window " +
                                std::to_string(width) + "x" + std::to_string(height);
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    // Reads until the output ends, since one read may return only a part of it. Closing the pipe
    // earlier could cut the game off while it is still writing.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, read);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    // Output that is not JSON makes parse throw, which also fails the test.
    return json::parse(out);
}

const char* const HudParts[] = {"score_panel",  "moves_banner", "goal_panel",    "level_label",
                                "pause_button", "exit_button",  "lives_counter", "coins_counter"};

TEST(LayoutOption, EveryPartFitsTheWindowAndNothingOverlapsAtEverySize)
{
    const struct
    {
        // Columns and Rows must match the grid of the level, because the check for square cells
        // divides the board's size by them.
        int Level, Columns, Rows;
    } levels[] = {{1, 7, 7}, {6, 8, 9}, {12, 9, 10}};
    const std::pair<int, int> windows[] = {{720, 1280}, {1080, 1920}, {1280, 720},
                                           {600, 800},  {1536, 2048}, {2560, 1440}};
    for (const auto& level : levels)
    {
        for (const auto& [width, height] : windows)
        {
            SCOPED_TRACE(testing::Message()
                         << "level " << level.Level << " at " << width << "x" << height);
            const json layout = Layout(level.Level, width, height);
            const Rect board = RectOf(layout["board"]);
            const Rect bar = RectOf(layout["powerup_bar"]);
            std::vector<std::pair<std::string, Rect>> parts{{"board", board}, {"bar", bar}};
            for (const char* name : HudParts)
                parts.emplace_back(name, RectOf(layout[name]));
            for (std::size_t i = 0; i < parts.size(); ++i)
            {
                const auto& [name, rect] = parts[i];
                EXPECT_GT(rect.W, 0) << name;
                EXPECT_TRUE(rect.X >= 0 && rect.Y >= 0 && rect.Right() <= width &&
                            rect.Bottom() <= height)
                    << name << " leaves the window";
                // Starting at i + 1 compares each pair once: ten parts make 45 pairs.
                for (std::size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(rect.Overlaps(parts[j].second))
                        << name << " overlaps " << parts[j].first;
            }
            // Whole square cells, the bar right under the board and centred on it.
            EXPECT_DOUBLE_EQ(board.W / level.Columns, board.H / level.Rows);
            EXPECT_GE(bar.Y, board.Bottom());
            // Keeps the bar close to the board: in a window 1280 high, the gap must stay under 64.
            EXPECT_LT(bar.Y - board.Bottom(), 0.05 * height);
            EXPECT_NEAR(bar.X + bar.W / 2, board.X + board.W / 2, 1.0);
            // Landscape puts the HUD in a column beside the board, portrait above it.
            const bool landscape = width > height;
            EXPECT_EQ(layout["landscape"], landscape);
            for (const char* name : HudParts)
            {
                const Rect hud = RectOf(layout[name]);
                // In landscape each HUD part must end at or before the board's left edge, so the
                // column is on the left.
                EXPECT_TRUE(landscape ? hud.Right() <= board.X : hud.Bottom() <= board.Y)
                    << name << " is not beside or above the board";
            }
        }
    }
}

TEST(LayoutOption, TheBoardTakesWhatTheHudAndBarLeave)
{
    // The largest board at the most crowded sizes still gets a good share of the window.
    const struct
    {
        int Width, Height;
        double Share;
    } cases[] = {{720, 1280, 0.3}, {600, 800, 0.25}, {1280, 720, 0.25}, {2560, 1440, 0.25}};
    for (const auto& c : cases)
    {
        const Rect board = RectOf(Layout(12, c.Width, c.Height)["board"]);
        // At 720x1280 a share of 0.3 means that the board must cover more than 276480 of the
        // 921600 square pixels.
        EXPECT_GT(board.W * board.H, c.Share * c.Width * c.Height) << c.Width << "x" << c.Height;
    }
}

} // namespace
