/*
 * Runs the bot command with --report and checks that the HTML page it writes agrees with the
 * figures.json beside it. The page is treated as plain text: a chart is cut out by its id, its
 * data attributes are read in order, and the numbers are compared with the JSON. Report fixes the
 * levels, plays and seed, so two runs in one test can be compared. Some checks go through a shell
 * and need xmllint and Chromium installed.
 */
#include "SimFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

using namespace Quillaby::SimTest;

const std::string LevelOne = QUILLABY_SOURCE_DIR "/assets/levels/1.json";
const std::string LevelFour = QUILLABY_SOURCE_DIR "/assets/levels/4.json";

// The values of every attribute `name` in `text`, in order.
std::vector<std::string> Values(const std::string& text, const std::string& name)
{
    std::vector<std::string> out;
    // The leading space makes the whole name match: asking for "level" does not find data-level.
    const std::string opening = " " + name + "=\"";
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at))
    {
        // For data-level="1" the opening is 13 characters, so a match at 0 moves to 13 and the
        // quote found at 14 gives a length of 1. Starting the next search there also keeps the
        // loop from finding the same match again.
        at += opening.size();
        out.push_back(text.substr(at, text.find('"', at) - at));
    }
    return out;
}

std::vector<double> Numbers(const std::string& text, const std::string& name)
{
    std::vector<double> out;
    for (const std::string& value : Values(text, name))
        out.push_back(std::stod(value));
    return out;
}

// The chart of the page with the given id.
std::string Chart(const std::string& page, const std::string& id)
{
    // The quote after the id stops a longer id with the same start from matching; the page has to
    // write xmlns and then id as the first two attributes.
    const auto start = page.find("<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"" + id + "\"");
    // ASSERT_NE cannot be used in a function that returns a value, so a missing chart is recorded
    // and comes back as empty text.
    EXPECT_NE(start, std::string::npos) << id;
    return start == std::string::npos ? "" : page.substr(start, page.find("</svg>", start) - start);
}

int Shell(const std::string& command)
{
    // The result is a wait status on Linux, not a plain exit code, so compare it with 0 only.
    return std::system(command.c_str());
}

class BotReport : public QuillabySim
{
protected:
    fs::path Report(std::vector<std::string> more = {})
    {
        // Each call writes to the same folder, so read what a test needs from one report before
        // asking for the next.
        std::vector<std::string> args{
            "bot", "--level", LevelOne, LevelFour,  "--plays",
            "20",  "--seed",  "3",      "--report", (folder.Path() / "report").string()};
        args.insert(args.end(), more.begin(), more.end());
        const SimRun run = Run(args);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return folder.Path() / "report";
    }

    // Chromium's log of opening the page headless; empty when it did not open.
    std::string OpenInChromium(const fs::path& page)
    {
        const fs::path log = folder.Path() / "chromium.log";
        // Chromium refuses to start as root with its sandbox on.
        const std::string sandbox = geteuid() == 0 ? " --no-sandbox" : "";
        const std::string command =
            "chromium --headless=new --disable-gpu" + sandbox +
            " --enable-logging=stderr --v=0 --user-data-dir='" +
            (folder.Path() / "chromium").string() + "' --dump-dom 'file://" + page.string() +
            "' >'" + (folder.Path() / "dom.html").string() + "' 2>'" + log.string() + "'";
        EXPECT_EQ(Shell(command), 0) << command;
        // An empty log also holds no console message, so a caller expecting silence has to look at
        // dom.html as well.
        return ReadAll(folder.Path() / "dom.html").empty() ? "" : ReadAll(log);
    }
};

TEST_F(BotReport, ThePagePlotsTheFiguresItWritesBeside)
{
    const fs::path report = Report();
    const json figures = json::parse(ReadAll(report / "figures.json"));
    const std::string page = ReadAll(report / "index.html");
    ASSERT_EQ(figures["levels"].size(), 2u);

    // The figures of the report are those the run prints, with more.
    const json printed =
        RunJson({"bot", "--level", LevelOne, LevelFour, "--plays", "20", "--seed", "3", "--json"});
    // The loop goes over the printed keys, so figures.json may hold more keys but not different
    // values.
    for (std::size_t at = 0; at < 2; ++at)
        for (const auto& [key, value] : printed["levels"][at].items())
            EXPECT_EQ(figures["levels"][at][key], value) << key;

    const std::string curve = Chart(page, "win-rate");
    EXPECT_EQ(Values(curve, "data-level"), (std::vector<std::string>{"1", "4"}));
    const auto rates = Numbers(curve, "data-win-rate");
    ASSERT_EQ(rates.size(), 2u);
    for (std::size_t at = 0; at < 2; ++at)
    {
        const json& level = figures["levels"][at];
        EXPECT_DOUBLE_EQ(rates[at], level["win_rate"].get<double>());
        const std::string key = std::to_string(level["level"].get<int>()) + "-greedy";
        const std::string scores = Chart(page, "scores-" + key);
        const auto binPlays = Numbers(scores, "data-plays");
        EXPECT_EQ(std::accumulate(binPlays.begin(), binPlays.end(), 0.0), 20.0) << key;
        EXPECT_EQ(Numbers(scores, "data-score"), level["star_scores"].get<std::vector<double>>())
            << key;
        const auto wins = Numbers(Chart(page, "moves-" + key), "data-plays");
        // The moves chart counts wins only: a win rate of 0.35 means 7 of the 20 plays.
        EXPECT_DOUBLE_EQ(std::accumulate(wins.begin(), wins.end(), 0.0),
                         20.0 * level["win_rate"].get<double>())
            << key;
        const auto chains = Numbers(Chart(page, "chains-" + key), "data-count");
        EXPECT_EQ(chains, level["heat"]["chains"].get<std::vector<double>>()) << key;
        // Every play makes chains, so the heat map is not empty.
        EXPECT_GT(std::accumulate(chains.begin(), chains.end(), 0.0), 20.0 * 3) << key;
        EXPECT_EQ(Numbers(Chart(page, "blasts-" + key), "data-count"),
                  level["heat"]["blasts"].get<std::vector<double>>())
            << key;
    }
    EXPECT_EQ(Numbers(Chart(page, "dead-boards"), "data-dead-boards"),
              (std::vector<double>{figures["levels"][0]["dead_boards"].get<double>(),
                                   figures["levels"][1]["dead_boards"].get<double>()}));

    // Every chart is well-formed: the whole page is XML.
    EXPECT_EQ(Shell("xmllint --noout '" + (report / "index.html").string() + "'"), 0);
}

TEST_F(BotReport, ComparedWithAnEarlierRunItMarksOnlyTheWinRatesThatMoved)
{
    const json now = json::parse(ReadAll(Report() / "figures.json"));
    json earlier = now;
    // Level 1 won far less before; level 4 just as now.
    earlier["levels"][0]["win_rate"] = 0.05;
    earlier["levels"][0]["plays"] = 1000;
    const std::string file = WriteFile("earlier.json", earlier.dump());
    const std::string page = ReadAll(Report({"--compare", file}) / "index.html");

    const std::string curve = Chart(page, "win-rate");
    EXPECT_NE(curve.find("class=\"point moved\" data-level=\"1\""), std::string::npos);
    EXPECT_EQ(curve.find("class=\"point moved\" data-level=\"4\""), std::string::npos);
    // Each level gives two points, the earlier rate first: 0.05 and the present one for level 1,
    // the same rate twice for level 4.
    EXPECT_EQ(Numbers(curve, "data-win-rate"),
              (std::vector<double>{0.05, now["levels"][0]["win_rate"].get<double>(),
                                   now["levels"][1]["win_rate"].get<double>(),
                                   now["levels"][1]["win_rate"].get<double>()}));
    EXPECT_NE(page.find("&#9650; up since 5.0 %"), std::string::npos);
    EXPECT_NE(page.find("no change since"), std::string::npos);

    // A level file is valid JSON but not a bot run's, so the refusal has to come from its content.
    const SimRun bad = Run({"bot", "--level", LevelOne, "--plays", "2", "--report",
                            (folder.Path() / "other").string(), "--compare", LevelOne});
    EXPECT_EQ(bad.ExitCode, 2);
    EXPECT_NE(bad.Err.find("is not the JSON of a bot run"), std::string::npos) << bad.Err;
}

TEST_F(BotReport, ThePageOpensInChromiumWithNoConsoleMessage)
{
    ASSERT_EQ(Shell("chromium --version >/dev/null 2>&1"), 0)
        << "Chromium is missing: apt-get install chromium";
    // The check sees a page's console error.
    const std::string noisy =
        WriteFile("noisy.html", "<html><body><script>console.error('boom')</script></body></html>");
    // Without this probe, a log that never reached the file would look the same as a quiet page.
    EXPECT_NE(OpenInChromium(noisy).find(":CONSOLE"), std::string::npos);

    const fs::path report = Report();
    const std::string log = OpenInChromium(report / "index.html");
    EXPECT_EQ(log.find(":CONSOLE"), std::string::npos) << log;
    // dom.html holds the page opened last, so this must follow the report's opening.
    EXPECT_NE(ReadAll(folder.Path() / "dom.html").find("id=\"win-rate\""), std::string::npos);
}

} // namespace
