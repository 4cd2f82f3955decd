#pragma once

#include "SimStep.h"
#include "platform/util/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quillaby::Sim
{

inline constexpr std::string_view Usage =
    "usage: quillaby-sim [--scene home|map|game|editor] [--level FILE] [--levels DIR] [--config "
    "FILE]\n"
    "                    [--seed N] [--colors 2,0,1] [--store KEY=VALUE]... [--clock DATETIME]\n"
    "                    [--drag-speed K] [--no-settle] [--journal FILE]\n"
    "                    [--window WxH] [--drag \"x,y x,y x,y\" | --tap x,y | --restart |\n"
    "                     --continue | --press NAME | --wait S | --relaunch S |\n"
    "                     --screenshot FILE | --kill-after-payment | --key NAME |\n"
    "                     --pad BUTTON]...\n"
    "Steps run in the order given; cells are column,row from the top left; the seed is 1\n"
    "unless given. The game scene (the default) needs --level; the editor edits --level\n"
    "FILE (saved back to it) or a new level, --drag paints and --tap paints one cell of its\n"
    "grid, and each step reports the edited level as \"level\". DATETIME is the local\n"
    "YYYY-MM-DDTHH:MM:SS at the start. --drag-speed K moves the pointer K cells (a diagonal\n"
    "step counts one) per frame along each drag, reporting every cell it passes (default 1).\n"
    "--press Crusher, Bomb, Swap or ColorBomb presses the powerup bar's button.\n"
    "--no-settle ends each step with its own frames, without waiting for the board to rest.\n"
    "--key takes SDL's key names (Escape, Return, Space, Tab, Shift+Tab, Right, Keypad 9, 1),\n"
    "--pad SDL's gamepad button names (a, b, start, dpup, dpdown, dpleft, dpright); each\n"
    "step's \"focus\" names the button the keys' focus ring is on. --journal writes the journal\n"
    "of the run's (last) play to FILE when the run ends.\n"
    "usage: quillaby-sim --replay FILE\n"
    "Plays a journal (a game's, a bot's or a run's) again headless and reports each input's\n"
    "step as a run does; exit 1 names the first frame where the board, score, moves or goals\n"
    "differ from the journal's, exit 2 refuses a damaged journal with the reason.";

inline constexpr double MaxWaitSeconds = 86400;
inline constexpr int MinScreenSide = 64;
inline constexpr int MaxScreenSide = 4096;
// Ten years: far past any life timer, well inside the calendar.
inline constexpr double MaxRelaunchSeconds = 10 * 366 * 86400.0;

// The start when no --clock is given: a fixed moment, so runs repeat.
inline const Platform::DateTime FixedClock{2026, 1, 1, 12, 0, 0, Platform::DateTime::Kind::Local};

struct SimArguments
{
    // "Home", "Map" or "Game".
    std::string Scene = "Game";
    std::filesystem::path Level;
    // Empty: the game's own levels.
    std::filesystem::path Levels;
    // Empty: the game's own configuration.
    std::filesystem::path Config;
    std::uint32_t Seed = 1;
    // ColorTileType numbers; empty: the level shuffles its own order.
    std::vector<int> Colors;
    // Written to the store before the first frame, in order.
    std::vector<std::pair<std::string, std::variant<int, std::string>>> Store;
    // The local date and time at the start; no value: FixedClock.
    std::optional<Platform::DateTime> Clock;
    // Cell steps the pointer makes per frame along every drag.
    float DragSpeed = 1.0f;
    std::vector<SimStep> Steps;
    // False: a step ends with its own frames instead of waiting for the board
    // to come to rest, so a screenshot can catch an effect under way.
    bool Settles = true;
    // The screen in pixels, portrait 720 x 1280 unless given.
    int ScreenWidth = 720;
    int ScreenHeight = 1280;
    // Where the journal of the play goes; empty: none is kept.
    std::filesystem::path Journal;
    // The configuration's text, instead of Config's file (a journal's).
    std::string ConfigurationText;
};

// The arguments (without the program name), or nothing with a message naming
// what is wrong in `error`.
std::optional<SimArguments> ParseArguments(const std::vector<std::string>& args,
                                           std::string& error);

} // namespace Quillaby::Sim
