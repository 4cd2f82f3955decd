#include "SimArguments.h"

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

template <class T> std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;)
    {
        const std::size_t at = text.find(separator, start);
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
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos)
    {
        error = "--store: \"" + text + "\" is not KEY=VALUE";
        return std::nullopt;
    }
    const std::string value = text.substr(equals + 1);
    std::variant<int, std::string> held = value;
    if (const auto number = ParseNumber<int>(value))
        held = *number;
    return std::pair{text.substr(0, equals), held};
}

std::optional<SimStep> ParseCells(const std::string& name, const std::string& text,
                                  SimStep::Kind kind, std::string& error)
{
    SimStep step{kind, text, {}};
    std::istringstream words(text);
    for (std::string word; words >> word;)
    {
        const auto xy = Split(word, ',');
        const auto x = xy.size() == 2 ? ParseNumber<std::int32_t>(xy[0]) : std::nullopt;
        const auto y = xy.size() == 2 ? ParseNumber<std::int32_t>(xy[1]) : std::nullopt;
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

std::optional<SimStep> ParseStep(const std::string& name, const std::string& value,
                                 std::string& error)
{
    if (name == "--press")
    {
        if (value.empty())
            error = "--press needs a button name";
        return value.empty() ? std::nullopt
                             : std::optional(SimStep{SimStep::Kind::Press, value, {}});
    }
    if (name == "--tap")
        return ParseCells(name, value, SimStep::Kind::Tap, error);
    return ParseCells(name, value, SimStep::Kind::Drag, error);
}

bool ParseValue(const std::string& name, const std::string& value, SimArguments& parsed,
                std::string& error)
{
    if (name == "--level")
        parsed.Level = value;
    else if (name == "--config")
        parsed.Config = value;
    else if (name == "--seed")
    {
        const auto seed = ParseNumber<std::uint32_t>(value);
        if (!seed)
            error = "--seed: \"" + value + "\" is not a number 0..4294967295";
        parsed.Seed = seed.value_or(0);
        return bool(seed);
    }
    else if (name == "--colors")
    {
        const auto colors = ParseColors(value, error);
        parsed.Colors = colors.value_or(std::vector<int>());
        return bool(colors);
    }
    else if (name == "--store")
    {
        const auto entry = ParseStoreEntry(value, error);
        if (entry)
            parsed.Store.push_back(*entry);
        return bool(entry);
    }
    else
    {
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
    if (name == "--restart" || name == "--continue")
    {
        parsed.Steps.push_back(
            {name == "--restart" ? SimStep::Kind::Restart : SimStep::Kind::Continue, {}, {}});
        return true;
    }
    static const std::string_view valued[] = {"--level", "--config", "--seed",  "--colors",
                                              "--store", "--drag",   "--press", "--tap"};
    if (std::find(std::begin(valued), std::end(valued), name) == std::end(valued))
    {
        error = "unknown argument \"" + name + "\"";
        return false;
    }
    if (i + 1 >= args.size())
    {
        error = name + " needs a value";
        return false;
    }
    return ParseValue(name, args[++i], parsed, error);
}

} // namespace

std::optional<SimArguments> ParseArguments(const std::vector<std::string>& args, std::string& error)
{
    SimArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!ParseOption(args, i, parsed, error))
            return std::nullopt;
    if (parsed.Level.empty())
    {
        error = "--level FILE is required";
        return std::nullopt;
    }
    return parsed;
}

} // namespace Quillaby::Sim
