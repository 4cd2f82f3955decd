#include "SimFixture.h"

#include <functional>
#include <gmock/gmock.h>

namespace
{

using namespace Quillaby::SimTest;
using testing::HasSubstr;

const std::string LevelOne = QUILLABY_SOURCE_DIR "/assets/levels/1.json";
const std::string LevelsFolder = QUILLABY_SOURCE_DIR "/assets/levels";
// Level 1's row 3 starts with three tiles of one colour; the other two drags
// are no chain: a press, a refused chain and the wait all go in the journal.
const std::vector<std::string> Play = {
    "--level", LevelOne, "--drag", "0,3 1,3 2,3", "--drag",       "0,0 1,1 0,2",
    "--wait",  "2",      "--drag", "3,3 4,4",     "--drag-speed", "2",
};

// What a step came to, as both reports give it.
json State(const json& step)
{
    return {step["board"], step["score"], step["moves_left"], step["goals"], step["state"]};
}

class QuillabySimReplay : public QuillabySim
{
protected:
    // The sim's report of the play and the journal it wrote.
    json Record(std::vector<std::string> args, const std::string& name = "play-journal.json")
    {
        journal = (folder.Path() / name).string();
        args.insert(args.end(), {"--journal", journal});
        return RunJson(args);
    }

    json Journal() { return json::parse(ReadAll(journal)); }

    std::string journal;
};

TEST_F(QuillabySimReplay, ARunsJournalReplaysToTheSameStateAfterEveryDrag)
{
    const json run = Record(Play);
    const json replay = RunJson({"--replay", journal});

    EXPECT_EQ(replay["replay"]["identical"], true);
    EXPECT_EQ(replay["replay"]["divergence"], nullptr);
    // Each drag starts a step of the replay; the wait is part of the one before it.
    std::vector<json> drags;
    for (const json& step : run["steps"])
        if (!step["drag"].get<std::string>().starts_with("--"))
            drags.push_back(State(step));
    ASSERT_EQ(replay["steps"].size(), drags.size());
    for (std::size_t i = 0; i < drags.size(); ++i)
        EXPECT_EQ(State(replay["steps"][i]), drags[i]) << "drag " << i;
    EXPECT_EQ(State(replay["initial"]), State(run["initial"]));
    EXPECT_EQ(replay["steps"][0]["cleared"], true);
    EXPECT_EQ(replay["steps"][1]["cleared"], false);
    EXPECT_EQ(replay["store"], run["store"]);
}

TEST_F(QuillabySimReplay, TheJournalHoldsWhatThePlayStartedFromAndCameTo)
{
    const json run = Record(Play);
    const json recorded = Journal();

    EXPECT_EQ(recorded["version"], 1);
    EXPECT_EQ(recorded["level"]["Number"], 1);
    EXPECT_EQ(recorded["start"]["random"], json({1, 0}));
    EXPECT_EQ(recorded["start"]["screen"], json({720, 1280}));
    const json& end = recorded["end"];
    const json& last = run["steps"].back();
    EXPECT_EQ(end["board"], last["board"]);
    EXPECT_EQ(end["score"], last["score"]);
    EXPECT_EQ(end["moves_left"], last["moves_left"]);
    EXPECT_EQ(end["goals"], last["goals"]);
    // The score only moves once, with the one chain that cleared.
    int scoreChanges = 0;
    for (std::size_t i = 1; i < recorded["marks"].size(); ++i)
        scoreChanges += recorded["marks"][i][2] != recorded["marks"][i - 1][2];
    EXPECT_EQ(scoreChanges, 1);
}

// The play's configuration (a rule of the game) changed under an old journal:
// the replay parts from it at the first frame whose state the change touches.
TEST_F(QuillabySimReplay, AChangedRuleIsCaughtAtTheFrameItStarts)
{
    Record(Play);
    const json recorded = Journal();
    // The frame the chain's score was first counted in.
    int scored = -1;
    for (const json& mark : recorded["marks"])
        if (mark[2] != 0 && scored < 0)
            scored = mark[0];
    ASSERT_GT(scored, 0);
    const struct
    {
        const char* Name;
        const char* Field;
        int Value;
        std::string Said;
    } cases[] = {
        {"a tile scores 11", "DefaultTileScore", 11, "the score is 33, the journal has 30"},
        {"three tiles make a booster", "NumTilesNeededForRegularBooster", 3, "the board differs"},
    };
    for (const auto& change : cases)
    {
        json changed = recorded;
        changed["configuration"][change.Field] = change.Value;
        const SimRun run = Run({"--replay", WriteFile("changed.json", changed.dump())});
        EXPECT_EQ(run.ExitCode, 1) << change.Name << ": " << run.Err;
        EXPECT_THAT(run.Err, HasSubstr("frame " + std::to_string(scored) + " (")) << change.Name;
        EXPECT_THAT(run.Err, HasSubstr(change.Said)) << change.Name;
        // The report still comes, and says where it parted.
        const json out = json::parse(run.Out);
        EXPECT_EQ(out["replay"]["identical"], false) << change.Name;
    }
}

TEST_F(QuillabySimReplay, DamagedJournalsAreRefusedWithTheReason)
{
    Record(Play);
    const std::string text = ReadAll(journal);
    const json recorded = json::parse(text);
    const auto edited = [&recorded](const std::function<void(json&)>& edit)
    {
        json copy = recorded;
        edit(copy);
        return copy.dump();
    };
    const struct
    {
        const char* Name;
        std::string Text;
        std::string Reason;
    } cases[] = {
        {"cut short", text.substr(0, text.size() / 2), "truncated"},
        {"not JSON", "{\"version\": 1, \"frames\": [} ", "bad JSON"},
        {"another version", edited([](json& j) { j["version"] = 7; }),
         "journal version 7, but this game reads version 1"},
        {"no frames", edited([](json& j) { j.erase("frames"); }), "no frames"},
        {"frames of nothing", edited([](json& j) { j["frames"] = json::array(); }),
         "no frame of a play"},
        {"an unknown event",
         edited(
             [](json& j) {
                 j["frames"].push_back({16667, {"x", 1}});
             }),
         "no event of kind \"x\""},
        {"a key that does not exist",
         edited(
             [](json& j) {
                 j["frames"].push_back({16667, {"k", 99}});
             }),
         "no such key"},
        {"a negative step", edited([](json& j) { j["frames"].push_back(-5); }), "a step is"},
        {"no start", edited([](json& j) { j.erase("start"); }), "no \"start\""},
        {"a level that does not read", edited([](json& j) { j["level"]["Moves"] = "many"; }),
         "the level record does not read"},
        {"an end board of another level",
         edited([](json& j) { j["end"]["board"].erase(j["end"]["board"].begin()); }),
         "level mismatch: the end board is 7 x 6 but level 1 is 7 x 7"},
        {"a mark past the last frame",
         edited(
             [](json& j) {
                 j["marks"].push_back({1000000, "0000000000000000", 0, 0, {0}});
             }),
         "marks"},
        {"a colour order the level cannot have",
         edited([](json& j) { j["start"]["colors"] = {0, 1, 2, 3, 4, 5, 0}; }), "start.colors"},
    };
    for (const auto& damaged : cases)
    {
        const SimRun run = Run({"--replay", WriteFile("damaged.json", damaged.Text)});
        EXPECT_EQ(run.ExitCode, 2) << damaged.Name;
        EXPECT_THAT(run.Err, HasSubstr(damaged.Reason)) << damaged.Name;
        EXPECT_TRUE(run.Out.empty()) << damaged.Name;
    }
    const SimRun missing = Run({"--replay", (folder.Path() / "none.json").string()});
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_THAT(missing.Err, HasSubstr("cannot be read"));
}

// Plays of every level, recorded by the bot through the same journal, each
// played again by --replay to the very end it recorded (scripts/replay-bot
// does the same for a thousand).
TEST_F(QuillabySimReplay, BotPlaysOfEveryLevelReplayToTheirEnds)
{
    const fs::path journals = folder.Path() / "bot";
    const SimRun bot = Run({"bot", "--levels", LevelsFolder, "--plays", "3", "--seed", "7",
                            "--policy", "mixed", "--journal", journals.string(), "--json"});
    ASSERT_EQ(bot.ExitCode, 0) << bot.Err;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(journals))
        files.push_back(entry.path());
    const std::size_t levels = json::parse(bot.Out)["levels"].size();
    EXPECT_EQ(files.size(), 3 * levels);
    int wins = 0;
    for (const fs::path& file : files)
    {
        const SimRun replay = Run({"--replay", file.string()});
        ASSERT_EQ(replay.ExitCode, 0) << file << ": " << replay.Err;
        const json out = json::parse(replay.Out);
        const json recorded = json::parse(ReadAll(file));
        EXPECT_EQ(State(out["steps"].back()), State(recorded["end"])) << file;
        wins += recorded["end"]["state"] == "won";
    }
    // The plays are of all kinds, not only their first frames.
    EXPECT_GT(wins, 0);
}

// Recorded in the game's window under Xvfb at 60 Hz, four chains of level 1
// dragged with xdotool. It also stands for every old journal: a change to the
// rules of a play shows here as the frame where it starts (record a new one
// only for a change meant to play differently).
TEST_F(QuillabySimReplay, APlayRecordedInTheWindowReplaysIdenticallyHeadless)
{
    const std::string window = QUILLABY_SOURCE_DIR "/tests/tools/journals/level-1-window.json";
    const SimRun run = Run({"--replay", window});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const json out = json::parse(run.Out);
    EXPECT_EQ(out["replay"]["identical"], true);
    ASSERT_EQ(out["steps"].size(), 4u);
    for (const json& step : out["steps"])
        EXPECT_EQ(step["cleared"], true) << step["drag"];
    EXPECT_EQ(State(out["steps"].back()), State(json::parse(ReadAll(window))["end"]));
    EXPECT_EQ(out["steps"].back()["score"], 120);
    EXPECT_EQ(out["steps"].back()["moves_left"], 4);
}

TEST_F(QuillabySimReplay, AJournalThatCannotBeWrittenFailsTheRun)
{
    const struct
    {
        std::vector<std::string> Args;
        std::string Reason;
    } cases[] = {
        {{"--scene", "home", "--journal", (folder.Path() / "home.json").string()},
         "the run played no level"},
        {{"--level", LevelOne, "--journal", (folder.Path() / "no" / "such" / "j.json").string()},
         "--journal " + (folder.Path() / "no" / "such" / "j.json").string()},
        // Steps that call the game rather than play it leave nothing to replay.
        {{"--level", LevelOne, "--restart", "--journal", (folder.Path() / "r.json").string()},
         "--restart and --continue act on the game directly"},
        {{"--level", LevelOne, "--continue", "--journal", (folder.Path() / "c.json").string()},
         "--restart and --continue act on the game directly"},
    };
    for (const auto& failing : cases)
    {
        const SimRun run = Run(failing.Args);
        EXPECT_EQ(run.ExitCode, 2) << failing.Reason;
        EXPECT_THAT(run.Err, HasSubstr(failing.Reason));
    }
}

TEST_F(QuillabySimReplay, StrongPlaysKeepNoJournal)
{
    const SimRun run = Run({"bot", "--level", LevelOne, "--policy", "strong", "--journal",
                            (folder.Path() / "bot").string()});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_THAT(run.Err, HasSubstr("--journal keeps greedy, random and mixed plays"));
}

} // namespace
