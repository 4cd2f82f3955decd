/*
 * Draws the figures of a bot run as one XHTML page with inline SVG charts and writes it next to
 * the same figures as JSON. WriteBotReport turns the level runs into detailed JSON, and
 * BotReportPage builds the page from that JSON alone. The chart functions return finished markup
 * as strings, which the page strings together, and most of them place values through Axis, which
 * maps a range of numbers to drawing units. If an earlier run is given, Earlier looks up its entry
 * by level and policy, and Moved decides whether the win rate changed beyond chance.
 */
#include "BotReport.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace Quillaby::Sim
{

namespace
{

using nlohmann::json;

// Sizes are in SVG units. The wide charts leave Margin free at the sides, HeatCell is the pitch of
// the heat map squares including a gap of one unit, and ScoreBins is the number of bins that the
// score histogram aims for.
constexpr int ChartWidth = 960;
constexpr int ChartHeight = 320;
constexpr int Margin = 48;
constexpr int SmallWidth = 300;
constexpr int SmallHeight = 150;
constexpr int HeatCell = 16;
constexpr int ScoreBins = 20;

// Works character by character, so the ampersands it adds are not escaped a second time. Single
// quotes pass unchanged, so attributes filled with its result must stand in double quotes.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text)
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    return out;
}

// Curves, legend, headings and dead board bars take their colour from here, which keeps a policy
// recognisable across the page. A policy outside the table gets the shared fallback colour.
std::string PolicyColor(const std::string& policy)
{
    static const std::map<std::string, std::string> colors = {
        {"greedy", "#1f6fb4"}, {"strong", "#c62828"}, {"random", "#757575"}, {"mixed", "#2e7d32"}};
    const auto found = colors.find(policy);
    return found == colors.end() ? "#6a1b9a" : found->second;
}

// The level numbers in the order they first appear, and the policies likewise.
template <class Key> std::vector<Key> InOrder(const json& levels, const char* field)
{
    // A linear search keeps the order of first appearance, which a sorted set would lose: levels
    // 3, 1, 3, 2 give 3, 1, 2.
    std::vector<Key> out;
    for (const json& level : levels)
        if (const Key key = level.at(field).get<Key>();
            std::find(out.begin(), out.end(), key) == out.end())
            out.push_back(key);
    return out;
}

// An earlier run's win rate and plays of a level and policy.
const json* Earlier(const json& earlier, int level, const std::string& policy)
{
    // The const index operator below needs the key to exist, so it is checked first. A null value,
    // meaning no earlier run, is not an object and ends here as well. The pointer returned further
    // down points into the earlier figures and lives only as long as they do.
    if (!earlier.is_object() || !earlier.contains("levels"))
        return nullptr;
    for (const json& figures : earlier["levels"])
        if (figures.value("level", 0) == level && figures.value("policy", "") == policy)
            return &figures;
    return nullptr;
}

// +1 or -1 when the win rate moved beyond chance since `old` (a two-sided
// test of two shares at 95 %), else 0.
int Moved(const json& now, const json* old)
{
    // Having no earlier entry counts as no move, so callers can pass on the result of Earlier
    // without checking it.
    if (!old)
        return 0;
    const double a = old->at("win_rate").get<double>(), b = now.at("win_rate").get<double>();
    const double n = old->at("plays").get<double>(), m = now.at("plays").get<double>();
    // The two rates are weighted by their plays. Going from 0.5 to 0.7 with 100 plays each gives a
    // pooled rate of 0.6, a spread of about 0.069 and z of about 2.89; going from 0.5 to 0.6 gives
    // z of only about 1.42.
    const double pooled = (a * n + b * m) / (n + m);
    const double spread = std::sqrt(pooled * (1.0 - pooled) * (1.0 / n + 1.0 / m));
    // The spread is zero when the pooled rate is 0 or 1, that is when no play or every play was
    // won in both runs. Dividing by it would not give a usable z.
    if (spread == 0.0)
        return a == b ? 0 : (b > a ? 1 : -1);
    const double z = (b - a) / spread;
    return z > Z95 ? 1 : (z < -Z95 ? -1 : 0);
}

// Maps the range From..To linearly onto Length units beginning at Start. SVG's y grows downwards,
// so vertical axes start at the bottom edge and have a negative Length.
struct Axis
{
    double From = 0.0;
    double To = 1.0;
    double Start = 0.0;
    double Length = 1.0;

    double At(double value) const
    {
        // An empty range would divide by zero, so each value then lands on Start.
        return To == From ? Start : Start + (value - From) / (To - From) * Length;
    }
};

std::string WinRateChart(const json& levels, const json& earlier)
{
    const auto numbers = InOrder<int>(levels, "level");
    const auto policies = InOrder<std::string>(levels, "policy");
    // Each level gets an equal slot and is drawn in its middle. Four levels share 960 - 96 = 864
    // units, so a slot is 216 wide and the first point sits at 48 + 108 = 156. Counting at least
    // one level avoids a division by zero.
    const double step =
        double(ChartWidth - 2 * Margin) / double(std::max<std::size_t>(numbers.size(), 1));
    // Rate 0 lies at 272 and rate 1 at 48, so a rate of 0.5 is drawn at 272 - 112 = 160.
    const Axis y{0.0, 1.0, double(ChartHeight - Margin), -double(ChartHeight - 2 * Margin)};
    const auto x = [&](int level)
    {
        const auto at = std::find(numbers.begin(), numbers.end(), level) - numbers.begin();
        return Margin + step * (double(at) + 0.5);
    };
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" id="win-rate" width="{0}" height="{1}" viewBox="0 0 {0} {1}" role="img"><title>Win rate per level, with 95 % confidence bars</title>)",
        ChartWidth, ChartHeight);
    for (int percent = 0; percent <= 100; percent += 25)
        svg += fmt::format(
            R"(<line x1="{0}" x2="{1}" y1="{2:.1f}" y2="{2:.1f}" class="grid"/><text x="{3}" y="{4:.1f}" class="tick" text-anchor="end">{5} %</text>)",
            Margin, ChartWidth - Margin, y.At(percent / 100.0), Margin - 4,
            y.At(percent / 100.0) + 4, percent);
    for (const int level : numbers)
        svg += fmt::format(R"(<text x="{:.1f}" y="{}" class="tick" text-anchor="middle">{}</text>)",
                           x(level), ChartHeight - Margin + 16, level);
    for (const std::string& policy : policies)
    {
        const std::string color = PolicyColor(policy);
        // Gathered apart because the curve is one element that needs all its points first, and
        // because the marks have to come after it to be painted on top.
        std::string line, marks;
        for (const json& figures : levels)
        {
            if (figures.at("policy") != policy)
                continue;
            const int level = figures.at("level").get<int>();
            const double rate = figures.at("win_rate").get<double>();
            // The coordinates are rounded to a tenth, while the data attributes keep the unrounded
            // bounds for anything that reads the page.
            const auto [low, high] = WinRateInterval(rate, figures.at("plays").get<int>());
            line += fmt::format("{:.1f},{:.1f} ", x(level), y.At(rate));
            marks += fmt::format(
                R"(<line x1="{0:.1f}" x2="{0:.1f}" y1="{1:.1f}" y2="{2:.1f}" stroke="{3}" class="bar" data-low="{4}" data-high="{5}"/>)",
                x(level), y.At(low), y.At(high), color, low, high);
            const json* old = Earlier(earlier, level, policy);
            if (old)
                marks += fmt::format(
                    R"(<circle cx="{:.1f}" cy="{:.1f}" r="4" fill="none" stroke="{}" stroke-dasharray="2 2" class="earlier" data-win-rate="{}"><title>before: {:.1f} %</title></circle>)",
                    x(level), y.At(old->at("win_rate").get<double>()), color,
                    old->at("win_rate").get<double>(), 100.0 * old->at("win_rate").get<double>());
            // A move beyond chance widens the point from radius 4 to 6 and adds the class that the
            // style sheet outlines in black. The sign only chooses the wording of the tooltip.
            const int moved = Moved(figures, old);
            marks += fmt::format(
                R"(<circle cx="{:.1f}" cy="{:.1f}" r="{}" fill="{}" class="point{}" data-level="{}" data-policy="{}" data-win-rate="{}"><title>level {} ({}): {:.1f} % won of {} plays, 95 % from {:.1f} to {:.1f} %{}</title></circle>)",
                x(level), y.At(rate), moved ? 6 : 4, color, moved ? " moved" : "", level,
                Escaped(policy), rate, level, Escaped(policy), 100.0 * rate,
                figures.at("plays").get<int>(), 100.0 * low, 100.0 * high,
                moved > 0 ? ", up since before" : (moved < 0 ? ", down since before" : ""));
        }
        svg += fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" class="curve"/>)", line,
                           color);
        svg += marks;
    }
    return svg + "</svg>";
}

// Symbols are written as numeric character references, here and in the other pieces, because XML
// does not define HTML's named ones.
std::string Legend(const json& levels)
{
    std::string out = R"(<p class="legend">)";
    for (const std::string& policy : InOrder<std::string>(levels, "policy"))
        out += fmt::format(R"(<span style="color:{}">&#9679; {}</span> )", PolicyColor(policy),
                           Escaped(policy));
    return out + "</p>";
}

// Bars of [value, plays] pairs grouped into bins of `width` from `from`,
// with vertical marks at `marks` (the star scores).
std::string Histogram(const std::string& id, const std::string& title, const json& pairs, int width,
                      const std::vector<int>& marks)
{
    // The map is keyed by the lower edge of each bin and stays sorted, so its first and last keys
    // give the drawn range. With a width of 50, a value of 137 falls into bin 100, which covers
    // 100 to 149.
    std::map<int, int> bins;
    int low = 0, high = 0;
    for (const json& pair : pairs)
    {
        const int value = pair.at(0).get<int>();
        bins[value / width * width] += pair.at(1).get<int>();
    }
    if (!bins.empty())
    {
        low = bins.begin()->first;
        high = bins.rbegin()->first + width;
    }
    // Star scores can lie above every score reached, so the range grows to the end of the bin
    // holding the mark: with a width of 50, a mark at 260 moves the end to 300.
    for (const int mark : marks)
        high = std::max(high, mark / width * width + width);
    // Starting at 1 keeps the vertical axis from being empty when there are no bins.
    int most = 1;
    for (const auto& [from, count] : bins)
        most = std::max(most, count);
    // At least one bin wide, so that the horizontal axis has a length even without data.
    const Axis x{double(low), double(std::max(high, low + width)), 8.0, double(SmallWidth - 16)};
    const Axis y{0.0, double(most), double(SmallHeight - 20), -double(SmallHeight - 40)};
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" id="{0}" width="{1}" height="{2}" viewBox="0 0 {1} {2}" role="img"><title>{3}</title><text x="8" y="12" class="tick">{3}{4}</text>)",
        id, SmallWidth, SmallHeight, Escaped(title), bins.empty() ? ": none" : "");
    // Bars are one unit narrower than their bin to leave a gap, but never thinner than one unit,
    // so narrow bins stay visible. The height is the base line minus the top, as y shrinks
    // upwards.
    for (const auto& [from, count] : bins)
        svg += fmt::format(
            R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" class="bin" data-from="{}" data-to="{}" data-plays="{}"><title>{} to {}: {} plays</title></rect>)",
            x.At(from), y.At(count), std::max(1.0, x.At(from + width) - x.At(from) - 1.0),
            y.At(0) - y.At(count), from, from + width - 1, count, from, from + width - 1, count);
    for (std::size_t star = 0; star < marks.size(); ++star)
        svg += fmt::format(
            R"(<line x1="{0:.1f}" x2="{0:.1f}" y1="28" y2="{1}" class="star" data-star="{2}" data-score="{3}"/><text x="{0:.1f}" y="26" class="tick" text-anchor="middle">&#9733;{2}</text>)",
            x.At(marks[star]), SmallHeight - 20, star + 1, marks[star]);
    svg += fmt::format(
        R"(<text x="8" y="{}" class="tick">{}</text><text x="{}" y="{}" class="tick" text-anchor="end">{}</text>)",
        SmallHeight - 6, low, SmallWidth - 8, SmallHeight - 6, high - 1);
    return svg + "</svg>";
}

int ScoreBinWidth(const json& pairs)
{
    if (pairs.empty())
        return 10;
    // Takes the first and last pair as the lowest and highest score, so the pairs must come in
    // ascending order of score.
    const int spread = pairs.back().at(0).get<int>() - pairs.front().at(0).get<int>();
    // The width that would cut the spread into ScoreBins parts: a spread of 1900 gives 95. It is
    // at least 1, even when all scores are equal.
    const int raw = std::max(1, spread / ScoreBins);
    int width = 10;
    while (width < raw)
        width *= width % 4 == 0 || width == 10 ? 5 : 2; // 10, 50, 100, 500, 1000 ...
    return width;
}

// The field names the list of counts to draw, one per cell and row by row, so it must hold at
// least width times height entries.
std::string HeatMap(const std::string& id, const std::string& title, const json& heat,
                    const char* field, const char* color)
{
    const int width = heat.at("width").get<int>(), height = heat.at("height").get<int>();
    const auto counts = heat.at(field).get<std::vector<int>>();
    // The busiest cell sets full colour. The lower limit of 1 avoids dividing by zero on a board
    // where nothing happened.
    const int most =
        counts.empty() ? 1 : std::max(1, *std::max_element(counts.begin(), counts.end()));
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" id="{0}" width="{1}" height="{2}" viewBox="0 0 {1} {2}" role="img"><title>{3}</title><text x="0" y="12" class="tick">{3}</text>)",
        id, width * HeatCell + 2, height * HeatCell + 20, Escaped(title));
    // On a board 8 wide, cell 10 is column 2 of row 1 and is drawn at x = 1 + 32 and y = 18 + 16.
    // Opacity runs from 0.05 to 1, so cells with no count still show the shape of the board.
    for (int cell = 0; cell < width * height; ++cell)
        svg += fmt::format(
            R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}" fill-opacity="{:.3f}" class="cell" data-cell="{}" data-count="{}"><title>({}, {}): {}</title></rect>)",
            1 + cell % width * HeatCell, 18 + cell / width * HeatCell, HeatCell - 1, HeatCell - 1,
            color, 0.05 + 0.95 * counts[std::size_t(cell)] / most, cell, counts[std::size_t(cell)],
            cell % width, cell / width, counts[std::size_t(cell)]);
    return svg + "</svg>";
}

std::string Percent(const json& value)
{
    return fmt::format("{:.1f} %", 100.0 * value.get<double>());
}

std::string LevelSection(const json& figures, const json& earlier)
{
    const int level = figures.at("level").get<int>();
    const std::string policy = figures.at("policy").get<std::string>();
    // Joined to a prefix for the section and each of its charts, this keeps element ids apart as
    // long as a level and policy pair occurs once.
    const std::string key = fmt::format("{}-{}", level, Escaped(policy));
    const json& scores = figures.at("score_histogram");
    const auto stars = figures.at("star_scores").get<std::vector<int>>();
    // Without an earlier entry the heading carries no comparison at all, whereas an earlier rate
    // within chance is shown as no change.
    const json* old = Earlier(earlier, level, policy);
    const int moved = Moved(figures, old);
    std::string out = fmt::format(
        R"(<section class="level" id="level-{}"><h3>Level {} <span style="color:{}">{}</span>{}</h3><p>won {} of {} plays; dead boards (reshuffled) {:.3f} per play, {} plays met one; {} plays stuck</p><div class="charts">)",
        key, level, PolicyColor(policy), Escaped(policy),
        old ? fmt::format(R"( <span class="{}">{} since {}</span>)", moved ? "moved" : "same",
                          moved > 0 ? "&#9650; up" : (moved < 0 ? "&#9660; down" : "no change"),
                          Percent(old->at("win_rate")))
            : std::string(),
        Percent(figures.at("win_rate")), figures.at("plays").get<int>(),
        figures.at("dead_boards").get<double>(), figures.at("plays_with_dead_boards").get<int>(),
        figures.at("stuck").get<int>());
    // A bin width of 1 gives every number of moves left its own bar.
    out += Histogram("moves-" + key, "moves left at a win",
                     figures.at("moves_left_at_win_histogram"), 1, {});
    out += Histogram("scores-" + key, "scores, star scores marked", scores, ScoreBinWidth(scores),
                     stars);
    out += HeatMap("chains-" + key, "chains", figures.at("heat"), "chains", "#1f6fb4");
    out += HeatMap("blasts-" + key, "blasts", figures.at("heat"), "blasts", "#e65100");
    return out + "</div></section>";
}

std::string DeadBoardChart(const json& levels)
{
    // A small floor instead of zero, so the axis still has a range when no level met a dead board.
    double most = 0.01;
    for (const json& figures : levels)
        most = std::max(most, figures.at("dead_boards").get<double>());
    // Here each level and policy pair has its own slot, unlike the win rate chart, where policies
    // share the slot of their level. A level's number is written where it differs from the entry
    // before, so entries of one level need to be adjacent to share one label.
    const double step =
        double(ChartWidth - 2 * Margin) / double(std::max<std::size_t>(levels.size(), 1));
    const Axis y{0.0, most, double(SmallHeight - 20), -double(SmallHeight - 40)};
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" id="dead-boards" width="{0}" height="{1}" viewBox="0 0 {0} {1}" role="img"><title>Dead boards reshuffled per play</title><text x="{2}" y="12" class="tick">dead boards reshuffled per play (most {3:.3f})</text>)",
        ChartWidth, SmallHeight, Margin, most);
    for (std::size_t at = 0; at < levels.size(); ++at)
    {
        const json& figures = levels[at];
        const double value = figures.at("dead_boards").get<double>();
        // Each level's number under its first bar.
        if (at == 0 || levels[at - 1].at("level") != figures.at("level"))
            svg += fmt::format(R"(<text x="{:.1f}" y="{}" class="tick">{}</text>)",
                               Margin + step * double(at), SmallHeight - 4,
                               figures.at("level").get<int>());
        svg += fmt::format(
            R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}" class="dead" data-level="{}" data-policy="{}" data-dead-boards="{}"><title>level {} ({}): {:.3f} per play</title></rect>)",
            Margin + step * double(at), y.At(value), std::max(1.0, step - 1.0),
            y.At(0) - y.At(value), PolicyColor(figures.at("policy").get<std::string>()),
            figures.at("level").get<int>(), Escaped(figures.at("policy").get<std::string>()), value,
            figures.at("level").get<int>(), Escaped(figures.at("policy").get<std::string>()),
            value);
    }
    return svg + "</svg>";
}

// Passed to fmt::format as an argument and not as part of the format string, so its braces need no
// doubling.
constexpr const char* Style =
    "body{font:14px/1.4 sans-serif;margin:24px;color:#222}h3{margin:16px 0 4px}"
    ".grid{stroke:#ddd}.tick{font-size:11px;fill:#555}.curve{stroke-width:2}"
    ".bar{stroke-width:2;opacity:.6}.point.moved{stroke:#000;stroke-width:2}"
    ".bin{fill:#5c8fc9}.star{stroke:#e6a100;stroke-width:2}"
    ".charts{display:flex;flex-wrap:wrap;gap:16px;align-items:flex-start}"
    ".moved{color:#b00020;font-weight:bold}.same{color:#777}.legend span{margin-right:16px}";

} // namespace

std::string BotReportPage(const json& figures, const json& earlier)
{
    const json& levels = figures.at("levels");
    std::string page = fmt::format(
        R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml" lang="en"><head><meta charset="UTF-8"/><title>Quillaby bot report</title><style>{}</style></head><body><h1>Bot report</h1><p>{} level runs; the figures drawn are those of figures.json beside this page.{}</p><h2>Win rate per level</h2>)",
        Style, levels.size(),
        earlier.is_null() ? ""
                          : " Filled rings mark win rates that moved beyond chance since the "
                            "earlier run (dashed rings).");
    page += Legend(levels) + WinRateChart(levels, earlier);
    page += "<h2>Dead boards</h2>" + DeadBoardChart(levels);
    page += "<h2>Each level</h2>";
    for (const json& level : levels)
        page += LevelSection(level, earlier);
    return page + "</body></html>\n";
}

bool WriteBotReport(const std::filesystem::path& folder, const std::vector<BotLevelRun>& runs,
                    double playsPerSecond, int jobs, const std::filesystem::path& compareFile,
                    std::string& error)
{
    // Null stands for no comparison, and BotReportPage tests for it to leave out the sentence on
    // rings.
    json earlier = nullptr;
    if (!compareFile.empty())
    {
        std::ifstream file(compareFile, std::ios::binary);
        earlier = json::parse(file, nullptr, false);
        // Checked before the folder is created, so an unusable comparison file leaves nothing
        // behind on disk.
        if (!file || earlier.is_discarded() || !earlier.contains("levels"))
        {
            error = "--compare: " + compareFile.string() + " is not the JSON of a bot run";
            return false;
        }
    }
    std::error_code problem;
    std::filesystem::create_directories(folder, problem);
    // The last argument asks for the detailed figures; the histograms and heat maps of each level
    // are read from them.
    const json figures = RunFiguresJson(runs, playsPerSecond, jobs, true);
    std::ofstream(folder / "figures.json", std::ios::binary) << figures.dump(1) << '\n';
    std::ofstream page(folder / "index.html", std::ios::binary);
    page << BotReportPage(figures, earlier);
    // Closing flushes the buffer, so a write that fails only at the end still shows in the
    // stream's state below.
    page.close();
    if (problem || !page)
    {
        error = "--report: cannot write to " + folder.string();
        return false;
    }
    return true;
}

} // namespace Quillaby::Sim
