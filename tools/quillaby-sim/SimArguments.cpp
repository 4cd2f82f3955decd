/*
 * Turns the command line into SimArguments, or into one message that says what is wrong.
 * ParseArguments walks the list and hands each option to ParseOption, which deals with options
 * without a value itself and passes the others to ParseValue; what is not a setting goes on to
 * ParseStep and joins Steps in the order given. Helpers return an empty optional on failure,
 * having set the error. Rules that concern several options are checked last, since options may
 * come in any order.
 */
#include "SimArguments.h"

#include "BotArguments.h"
#include "core/ColorTileType.h"
#include "core/EnumNames.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>
#include <string_view>

namespace Quillaby::Sim
{

namespace
{

// More than any board's diagonal: the whole drag in one frame.
constexpr float MaxDragSpeed = 32.0f;

// Accepts the text only if all of it is one number that fits T. For an unsigned T a minus sign is
// refused as well, and a value too large for the type is an error, not wrapped round.
template <class T> std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Keeps empty pieces and gives at least one: "1,,2" becomes "1", "" and "2", and an empty text
// becomes one empty piece. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;)
    {
        const std::size_t at = text.find(separator, start);
        // When no separator is left, at is npos and the length is far too large; substr cuts it to
        // the end of the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

std::optional<std::vector<int>> ParseColors(std::string_view text, std::string& error)
{
    std::vector<int> colors;
    for (const std::string_view part : Split(text, ','))
    {
        const auto color = ParseNumber<int>(part);
        // An empty piece fails here too, so "2,,1", a trailing comma and an empty list are all
        // refused.
        if (!color || *color < 0 || *color >= int(EnumCount<ColorTileType>()))
        {
            error = "--colors: \"" + std::string(part) + "\" is not a colour number 0..5";
            return std::nullopt;
        }
        if (std::find(colors.begin(), colors.end(), *color) != colors.end())
        {
            error = "--colors: colour " + std::to_string(*color) + " is given twice";
            return std::nullopt;
        }
        colors.push_back(*color);
    }
    return colors;
}

std::optional<std::pair<std::string, std::variant<int, std::string>>>
ParseStoreEntry(const std::string& text, std::string& error)
{
    // The first equals sign divides key from value, so "a=b=c" stores "b=c" under "a". The key may
    // not be empty, but the value may.
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos)
    {
        error = "--store: \"" + text + "\" is not KEY=VALUE";
        return std::nullopt;
    }
    const std::string value = text.substr(equals + 1);
    // Held as text unless the whole value is an integer that fits an int: "12" is stored as the
    // number 12, "12a" and "1.5" as texts.
    std::variant<int, std::string> held = value;
    if (const auto number = ParseNumber<int>(value))
        held = *number;
    return std::pair{text.substr(0, equals), held};
}

// A drag's cells ("x,y x,y ..."), or a tap's one cell.
std::optional<SimStep> ParseCells(const std::string& name, const std::string& text,
                                  SimStep::Kind kind, std::string& error)
{
    SimStep step{kind, text, {}};
    std::istringstream words(text);
    // Reading by words lets any run of blanks separate the cells: "0,0  1,0" gives two.
    for (std::string word; words >> word;)
    {
        const auto xy = Split(word, ',');
        // The number of pieces is checked before indexing, so "3" and "1,2,3" both end in the
        // error below.
        const auto x = xy.size() == 2 ? ParseNumber<std::int32_t>(xy[0]) : std::nullopt;
        const auto y = xy.size() == 2 ? ParseNumber<std::int32_t>(xy[1]) : std::nullopt;
        // Only negative numbers are refused; there is no upper limit, as no board is known while
        // arguments are parsed.
        if (!x || !y || *x < 0 || *y < 0)
        {
            error = name + " \"" + text + "\": \"" + word + "\" is not a cell x,y";
            return std::nullopt;
        }
        step.Cells.push_back({*x, *y});
    }
    if (step.Cells.empty() || (kind == SimStep::Kind::Tap && step.Cells.size() != 1))
    {
        error = name + (step.Cells.empty() ? ": no cells given" : ": one cell x,y");
        return std::nullopt;
    }
    return step;
}

// Accepts the lower-case spelling alone and answers the capitalised name, the form
// SimArguments::Scene holds and ParseArguments compares with.
std::optional<std::string> ParseScene(std::string_view text)
{
    for (const char* scene : {"Home", "Map", "Game", "Editor"})
    {
        std::string lower = scene;
        lower[0] = char(lower[0] - 'A' + 'a');
        if (text == lower)
            return scene;
    }
    return std::nullopt;
}

bool IsLeapYear(int year)
{
    // Century years count only when divisible by 400: 2000 is a leap year, 1900 is not, 2024 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1 to 12, since it indexes the table. ParseClock tests it earlier in
// the same condition, and the order of those tests matters.
int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// YYYY-MM-DDTHH:MM:SS, every field in its calendar range.
std::optional<Platform::DateTime> ParseClock(std::string_view text)
{
    // The length comes first, because it makes the fixed positions after it valid to read.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // An unreadable field becomes -1, which lies below the least value of each field, so the range
    // check below refuses it without a test of its own.
    const auto field = [text](std::size_t at, std::size_t length)
    { return ParseNumber<int>(text.substr(at, length)).value_or(-1); };
    const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
    const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    // The day is held against its own month: 2026-02-29 is refused because that February has 28
    // days, while 2028-02-29 passes.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return Platform::DateTime(year, month, day, hour, minute, second,
                              Platform::DateTime::Kind::Local);
}

// Seconds from 0 up to `most`.
std::optional<SimStep> ParseSeconds(const std::string& name, const std::string& value,
                                    SimStep::Kind kind, double most, std::string& error)
{
    const auto seconds = ParseNumber<double>(value);
    // Written as a negated range so that NaN, which from_chars can read and which fails every
    // comparison, is refused too.
    if (!seconds || !(*seconds >= 0 && *seconds <= most))
    {
        error = name + ": \"" + value + "\" is not a number of seconds from 0 to " +
                std::to_string(int(most));
        return std::nullopt;
    }
    SimStep step{kind, value, {}};
    step.Seconds = *seconds;
    return step;
}

std::optional<SimStep> ParseKey(const std::string& name, const std::string& value,
                                std::string& error)
{
    const bool pad = name == "--pad";
    // Both lookups give the same kind of value, so Pressed serves keys and pad buttons alike, and
    // the step's kind tells them apart.
    const auto key =
        pad ? Platform::Input::PadButtonNamed(value) : Platform::Input::KeyNamed(value);
    if (!key)
    {
        error = name + ": \"" + value + "\" is not " +
                (pad ? "a gamepad button the game uses (a, b, start, dpup, dpdown, dpleft, dpright)"
                     : "a key the game uses (SDL's names: Escape, Return, Space, Tab, Shift+Tab, "
                       "Up, Keypad 9, 1 ...)");
        return std::nullopt;
    }
    SimStep step{pad ? SimStep::Kind::Pad : SimStep::Kind::Key, value, {}};
    step.Pressed = *key;
    return step;
}

// Makes one step from an option with a value. The last line takes any name not matched before it
// as a drag, so callers must pass only names they know.
std::optional<SimStep> ParseStep(const std::string& name, const std::string& value,
                                 std::string& error)
{
    if (name == "--key" || name == "--pad")
        return ParseKey(name, value, error);
    if (name == "--press")
    {
        // The name is checked only for being there, not against the buttons of a screen.
        if (value.empty())
            error = "--press needs a button name";
        return value.empty() ? std::nullopt
                             : std::optional(SimStep{SimStep::Kind::Press, value, {}});
    }
    if (name == "--wait")
        return ParseSeconds(name, value, SimStep::Kind::Wait, MaxWaitSeconds, error);
    if (name == "--relaunch")
        return ParseSeconds(name, value, SimStep::Kind::Relaunch, MaxRelaunchSeconds, error);
    if (name == "--screenshot")
        return SimStep{SimStep::Kind::Screenshot, value, {}};
    if (name == "--tap")
        return ParseCells(name, value, SimStep::Kind::Tap, error);
    return ParseCells(name, value, SimStep::Kind::Drag, error);
}

// Stores one option's value. Branches with something to check answer for themselves; those that
// simply store fall through to the final true. On failure parsed may already be changed, which
// does no harm because ParseArguments then drops it.
bool ParseValue(const std::string& name, const std::string& value, SimArguments& parsed,
                std::string& error)
{
    if (name == "--scene")
    {
        const auto scene = ParseScene(value);
        if (!scene)
            error = "--scene: \"" + value + "\" is not home, map, game or editor";
        parsed.Scene = scene.value_or(parsed.Scene);
        return bool(scene);
    }
    else if (name == "--levels")
    {
        parsed.Levels = value;
        // As the bot refuses it: a game over no level would show an empty map.
        if (LevelFilesIn(value).empty())
        {
            error = "--levels: " + value + " holds no level file N.json";
            return false;
        }
    }
    else if (name == "--store")
    {
        const auto entry = ParseStoreEntry(value, error);
        // Appended, so --store can be repeated and a later entry for the same key is written after
        // the earlier one. A setting that holds a single value keeps the last one given.
        if (entry)
            parsed.Store.push_back(*entry);
        return bool(entry);
    }
    else if (name == "--clock")
    {
        parsed.Clock = ParseClock(value);
        if (!parsed.Clock)
            error = "--clock: \"" + value + "\" is not a date and time YYYY-MM-DDTHH:MM:SS";
        return bool(parsed.Clock);
    }
    else if (name == "--level")
        parsed.Level = value;
    else if (name == "--window")
    {
        const auto size = Split(value, 'x');
        const auto width = size.size() == 2 ? ParseNumber<int>(size[0]) : std::nullopt;
        const auto height = size.size() == 2 ? ParseNumber<int>(size[1]) : std::nullopt;
        // Both sides are needed and each has its own limits: "720x1280" fits, while "720", "720x"
        // and "32x1280" do not.
        const bool fits = width && height && *width >= MinScreenSide && *height >= MinScreenSide &&
                          *width <= MaxScreenSide && *height <= MaxScreenSide;
        if (!fits)
            error = "--window: \"" + value + "\" is not WxH, each " +
                    std::to_string(MinScreenSide) + " to " + std::to_string(MaxScreenSide);
        parsed.ScreenWidth = fits ? *width : parsed.ScreenWidth;
        parsed.ScreenHeight = fits ? *height : parsed.ScreenHeight;
        return fits;
    }
    else if (name == "--config")
        parsed.Config = value;
    else if (name == "--journal")
        parsed.Journal = value;
    else if (name == "--seed")
    {
        const auto seed = ParseNumber<std::uint32_t>(value);
        if (!seed)
            error = "--seed: \"" + value + "\" is not a number 0..4294967295";
        parsed.Seed = seed.value_or(0);
        return bool(seed);
    }
    else if (name == "--drag-speed")
    {
        const auto speed = ParseNumber<float>(value);
        // The pointer has to move, so zero is refused; NaN fails both comparisons and infinity the
        // upper one.
        const bool valid = speed && *speed > 0 && *speed <= MaxDragSpeed;
        if (!valid)
            error = "--drag-speed: \"" + value + "\" is not a number of cells above 0 and up to " +
                    std::to_string(int(MaxDragSpeed));
        parsed.DragSpeed = valid ? *speed : 1.0f;
        return valid;
    }
    else if (name == "--colors")
    {
        const auto colors = ParseColors(value, error);
        parsed.Colors = colors.value_or(std::vector<int>());
        return bool(colors);
    }
    else
    {
        // Whatever is not a setting is a step. Steps is filled in command-line order, which is the
        // order they run in.
        const auto step = ParseStep(name, value, error);
        if (step)
            parsed.Steps.push_back(*step);
        return bool(step);
    }
    return true;
}

// Reads the option at args[i], and its value at args[i + 1] when it takes one.
bool ParseOption(const std::vector<std::string>& args, std::size_t& i, SimArguments& parsed,
                 std::string& error)
{
    const std::string& name = args[i];
    if (name == "--no-settle")
    {
        parsed.Settles = false;
        return true;
    }
    // Options that are a whole step by themselves. They go into the same list as the steps with
    // values, so the two kinds keep their order among each other.
    static const std::pair<std::string_view, SimStep::Kind> plain[] = {
        {"--restart", SimStep::Kind::Restart},
        {"--continue", SimStep::Kind::Continue},
        {"--kill-after-payment", SimStep::Kind::KillAfterPayment},
    };
    for (const auto& [option, kind] : plain)
        if (name == option)
        {
            parsed.Steps.push_back({kind, {}, {}});
            return true;
        }
    // The gate for ParseValue: a name missing here is reported as unknown. A new option must be
    // added here and given its own branch in ParseValue or ParseStep, or its value would be read
    // as the cells of a drag.
    static const std::string_view valued[] = {
        "--scene",  "--level",      "--levels", "--config", "--seed",   "--colors",   "--store",
        "--clock",  "--drag-speed", "--drag",   "--press",  "--wait",   "--relaunch", "--tap",
        "--window", "--screenshot", "--key",    "--pad",    "--journal"};
    if (std::find(std::begin(valued), std::end(valued), name) == std::end(valued))
    {
        error = "unknown argument \"" + name + "\"";
        return false;
    }
    // The next argument is taken as the value whatever it looks like, even when it begins with
    // dashes; only the end of the list counts as no value.
    if (i + 1 >= args.size())
    {
        error = name + " needs a value";
        return false;
    }
    // Moves the caller's index onto the value, and the loop in ParseArguments then steps past it.
    // For "--seed 7 --no-settle" the index goes from 0 to 1 here and to 2 in the loop.
    return ParseValue(name, args[++i], parsed, error);
}

} // namespace

std::optional<SimArguments> ParseArguments(const std::vector<std::string>& args, std::string& error)
{
    SimArguments parsed;
    // Stops at the first option that fails, so the error names the earliest mistake.
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!ParseOption(args, i, parsed, error))
            return std::nullopt;
    // A journal holds the input of each frame; these two steps call the game.
    const bool callsTheGame = std::any_of(parsed.Steps.begin(), parsed.Steps.end(),
                                          [](const SimStep& step) {
                                              return step.Action == SimStep::Kind::Restart ||
                                                     step.Action == SimStep::Kind::Continue;
                                          });
    // Checked after the loop, because --journal may stand before or after the steps it cannot go
    // with.
    if (!parsed.Journal.empty() && callsTheGame)
    {
        error = "--journal: --restart and --continue act on the game directly, not through its "
                "input, so no journal could replay them; press the popups' buttons with --press";
        return std::nullopt;
    }
    // Game is the default scene, so a call without any arguments ends here as well. The other
    // scenes do without a level file.
    if (parsed.Level.empty() && parsed.Scene == "Game")
    {
        error = "--level FILE is required for the game scene";
        return std::nullopt;
    }
    return parsed;
}

} // namespace Quillaby::Sim
