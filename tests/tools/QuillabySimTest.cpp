/*
 * Plays small hand-made levels in the simulator and checks the rules: chains, falling tiles,
 * boosters, powerups, goals, moves, random draws, the bot's figures and the refusal of bad
 * arguments. Rows of tile tokens become a level file, the run gives a JSON report, and its steps
 * are compared with results worked out by hand. Cells are given as column,row from 0 with row 0 on
 * top, and a tile written c0 is counted in events as Color1. Refilled tiles are random, so checks
 * on them stay with what the seed cannot change. The last test replays recorded runs and compares
 * only what the rules decide.
 */
#include "SimFixture.h"
#include "core/PowerupType.h"

#include <sstream>

namespace
{

using namespace Quillaby::SimTest;

// Four columns by three rows. c0 is the only colour with three tiles, so the middle row is the one
// chain this board has to offer.
const std::vector<std::string> SmallBoard{"c1 c2 c3 c4", "c0 c0 c0 c1", "c2 c3 c4 c5"};

// The drag runs over the three c0 tiles of the middle row. The checks then follow one step from
// the finger's sounds to the fallen board.
TEST_F(QuillabySim, ThreeInARowClearsAndReportsItsEventsSoundsAndBoard)
{
    const json out = RunJson({"--level", WriteLevel(SmallBoard), "--drag", "0,1 1,1 2,1"});

    EXPECT_EQ(out["initial"]["board"], json(SmallBoard));
    ASSERT_EQ(out["steps"].size(), 1u);
    const json& step = out["steps"][0];
    EXPECT_EQ(step["drag"], "0,1 1,1 2,1");
    EXPECT_TRUE(step["cleared"]);
    EXPECT_EQ(step["events"], json({{"tiles", {{"Color1", 3}}}}));
    // The pitch rises with each connected tile, and the match and the fall follow once the chain
    // is let go.
    EXPECT_EQ(step["sounds"],
              json({"Connect", "Connect+1", "Connect+2", "TileMatch", "TileFalling"}));
    // The top row fell one cell onto the cleared row; new tiles filled row 0.
    const auto board = step["board"].get<std::vector<std::string>>();
    // The size is asserted first, since the lines below index the rows.
    ASSERT_EQ(board.size(), 3u);
    // Columns 0 to 2 took the top row's c1 c2 c3; the c1 in column 3 was not in the chain and
    // stayed.
    EXPECT_EQ(board[1], "c1 c2 c3 c1");
    EXPECT_EQ(board[2], SmallBoard[2]);
    // Column 3 lost no tile, so its c4 is still on top. The other three cells of the row are new
    // draws, which is why only the end of the text is compared.
    EXPECT_EQ(board[0].substr(board[0].size() - 2), "c4");
    for (const char* key : {"score", "moves_left", "goals", "state"})
        EXPECT_TRUE(step.contains(key)) << key;
    EXPECT_TRUE(out["store"].is_object());
}

// Two tiles are one short of a chain. The connect sounds still play, but no match or fall follows
// and the board is unchanged.
TEST_F(QuillabySim, TwoTileDragClearsNothing)
{
    const json out = RunJson({"--level", WriteLevel(SmallBoard), "--drag", "0,1 1,1"});

    const json& step = out["steps"][0];
    EXPECT_FALSE(step["cleared"]);
    EXPECT_EQ(step["board"], json(SmallBoard));
    // The events are an empty object, not null, when nothing happened.
    EXPECT_EQ(step["events"], json::object());
    EXPECT_EQ(step["sounds"], json({"Connect", "Connect+1"}));
}

TEST_F(QuillabySim, BadArgumentsAndFilesExitWithTwoAndSayWhy)
{
    const std::string level = WriteLevel(SmallBoard);
    // This file lacks most of a level and is no configuration either, so it serves for both
    // --level and --config.
    const std::string badLevel = WriteFile("bad.json", R"({"Width": 3})");
    // A level file named by a number must hold that level, as the game loads it.
    const std::string misnumbered = WriteFile("7.json", ReadAll(level));
    // A valid level with its goal changed to the third random colour. It loads, but clashes with
    // --colors 0, which names only one colour.
    json third = json::parse(ReadAll(level));
    third["Goals"] = {
        {{"Type", "CollectRandomTiles"}, {"RandomColorTileType", "RandomColor3"}, {"Amount", 9}}};
    const std::string thirdColourGoal = WriteFile("third.json", third.dump());
    // Each row breaks one thing and leaves the rest valid, so the message can only come from that
    // argument. nan and inf are tried because number parsers commonly accept them. ColorBomb is a
    // real button that this level does not offer, unlike Hammer, which is none at all.
    const struct
    {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{}, "--level FILE is required"},
        {{"--level", (folder.Path() / "missing.json").string()}, "missing.json: no such file"},
        {{"--level", "/dev/zero"}, "/dev/zero: not a regular file"},
        {{"--level", badLevel}, "bad.json"},
        {{"--level", misnumbered}, "7.json: Number: is 1, the file name says 7"},
        {{"--level", level, "--config", badLevel}, "bad.json"},
        {{"--level", level, "--config", (folder.Path() / "no-config.json").string()},
         "no-config.json"},
        {{"--level", level, "--seed", "-3"}, "--seed"},
        {{"--level", level, "--colors", "1,9"}, "--colors"},
        {{"--level", level, "--colors", "1,1"}, "twice"},
        {{"--level", thirdColourGoal, "--colors", "0"},
         "--colors: gives 1 colour, a goal asks for the 3rd"},
        {{"--level", level, "--drag", "0,0 1;1"}, "is not a cell"},
        {{"--level", level, "--drag", "0,0 4,0"}, "off the 4 x 3 board"},
        {{"--level", level, "--drag"}, "needs a value"},
        {{"--level", level, "--turbo"}, "unknown argument"},
        {{"--level", level, "--press", "Hammer"}, "no such button"},
        {{"--level", level, "--store", "num_coins"}, "is not KEY=VALUE"},
        {{"--level", level, "--tap", "0,0 1,1"}, "one cell"},
        {{"--level", level, "--tap", "5,0"}, "off the 4 x 3 board"},
        {{"--level", level, "--press", "ColorBomb"}, "does not offer"},
        {{"--level", level, "--drag-speed", "0"}, "--drag-speed"},
        {{"--level", level, "--drag-speed", "nan"}, "--drag-speed"},
        {{"--level", level, "--drag-speed", "inf"}, "--drag-speed"},
        {{"--level", level, "--drag-speed", "99"}, "--drag-speed"},
        {{"--level", level, "--key", "F13"}, "--key: \"F13\" is not a key the game uses"},
        {{"--level", level, "--pad", "guide"}, "--pad: \"guide\" is not a gamepad button"},
        {{"--level", level, "--key"}, "needs a value"},
    };
    for (const auto& bad : cases)
    {
        const SimRun run = Run(bad.Args);
        EXPECT_EQ(run.ExitCode, 2) << bad.Message;
        EXPECT_NE(run.Err.find(bad.Message), std::string::npos) << run.Err;
        // A refused run prints no report at all.
        EXPECT_TRUE(run.Out.empty()) << bad.Message;
    }
}

TEST_F(QuillabySim, StoredPowerupsArePressedOnTheBarAndPlayedWithATapOrADrag)
{
    using Quillaby::PowerupType;
    // The level offers three powerups and leaves out ColorBomb, which therefore shows a count of
    // 0.
    const std::string level =
        WriteLevel(SmallBoard, {PowerupType::Crusher, PowerupType::Bomb, PowerupType::Swap});
    // The number in num_boosters_N picks the powerup: 1 is the Bomb and 2 the Swap. The steps are
    // press Bomb, tap, press Swap, drag, press Swap.
    const json out = RunJson({"--level", level, "--store", "num_boosters_1=2", "--store",
                              "num_boosters_2=1", "--press", "Bomb", "--tap", "1,1", "--press",
                              "Swap", "--drag", "0,0 3,2 3,2", "--press", "Swap"});

    const json& steps = out["steps"];
    ASSERT_EQ(steps.size(), 5u);
    // The press itself takes the powerup from the stock: of two bombs one is left before the tap
    // has placed any.
    const json afterBomb = {{"Crusher", 0}, {"Bomb", 1}, {"Swap", 1}, {"ColorBomb", 0}};
    EXPECT_EQ(steps[0]["powerups"], afterBomb);
    EXPECT_EQ(steps[0]["powerup_active"], "Bomb");
    EXPECT_EQ(steps[1]["powerup_active"], nullptr);
    // Events count the tiles by colour, so the total has to be summed.
    int cleared = 0;
    for (const auto& [color, count] : steps[1]["events"]["tiles"].items())
        cleared += count.get<int>();
    // The bomb clears the 3 x 3 cells around 1,1, which are columns 0 to 2 of all three rows: 9
    // tiles.
    EXPECT_EQ(cleared, 9);
    EXPECT_EQ(steps[1]["moves_left"], 10) << "a powerup spends no move";
    EXPECT_EQ(steps[2]["powerup_active"], "Swap");
    EXPECT_EQ(steps[3]["powerup_active"], nullptr);
    // Returns the token in column x of row y by reading x + 1 words of the row; x must lie within
    // the row. For "c1 c2 c3 c4" and x = 3 it gives c4.
    const auto cell = [&](const json& step, int x, int y)
    {
        std::istringstream row(step["board"][y].get<std::string>());
        std::string token;
        for (int i = 0; i <= x; ++i)
            row >> token;
        return token;
    };
    // The Swap exchanges two cells that are not neighbours. Cell 0,0 was refilled at random after
    // the bomb, so its tile is taken from the step before. Cell 3,2 lay outside the blast and
    // still held the board's c5.
    EXPECT_EQ(cell(steps[3], 3, 2), cell(steps[2], 0, 0));
    EXPECT_EQ(cell(steps[3], 0, 0), "c5");
    // The only Swap was spent in step 2, so this press opens the shop popup instead.
    EXPECT_EQ(steps[4]["popups"], json({"BuyPowerupsPopup"})) << "none left to spend";
    EXPECT_EQ(out["store"]["num_boosters_2"], 0);
}

// Each step waits for the board to rest unless --no-settle: then a
// screenshot right after the tap catches the hammer still swinging, and the
// rules have played the same.
TEST_F(QuillabySim, NoSettleCatchesAPowerupsEffectUnderWay)
{
    // The Crusher is powerup 0, hence num_boosters_0 in the store below.
    const std::string level = WriteLevel(SmallBoard, {Quillaby::PowerupType::Crusher});
    // Plays the same press and tap with or without settling, saves a picture under the given name
    // and returns step 1, the tap.
    const auto play = [&](bool settles, const std::string& shot)
    {
        std::vector<std::string> args = {"--level", level, "--store", "num_boosters_0=1"};
        if (!settles)
            args.push_back("--no-settle");
        for (const char* step : {"--press", "Crusher", "--tap", "1,1", "--screenshot"})
            args.push_back(step);
        // The path goes last because it is the value of --screenshot, the last argument added by
        // the loop.
        args.push_back((folder.Path() / shot).string());
        return RunJson(args)["steps"][1];
    };
    const json settled = play(true, "settled.png");
    const json underWay = play(false, "under-way.png");

    EXPECT_EQ(underWay["events"], settled["events"]);
    EXPECT_EQ(underWay["score"], settled["score"]);
    const std::string still = ReadAll(folder.Path() / "settled.png");
    // Without this an empty settled picture would differ from any real one, and the last check
    // would pass for nothing.
    ASSERT_FALSE(still.empty());
    EXPECT_NE(ReadAll(folder.Path() / "under-way.png"), still);
}

// The finger's speed must not change which tiles join a chain, whether it skips ahead or not.
// Whole steps are compared, so sounds and refilled tiles have to agree too; the runs share the
// default seed.
TEST_F(QuillabySim, AFasterFingerConnectsTheSameChainsAndStopsWhereTheRulesStopIt)
{
    // The first drag clears cells of the top row only. Nothing lies above them to fall, so the
    // second row is still as written here when the second drag begins.
    const std::string level = WriteLevel(
        {"c0 c0 c0 c0 c0 c0 c0 c2", "c0 c0 c0 c1 c0 c0 c0 c0", "c3 c4 c5 c3 c4 c5 c3 c4"});
    const std::string row = "0,0 1,0 2,0 3,0 4,0 5,0 6,0";
    const std::string broken = "0,1 1,1 2,1 3,1 4,1 5,1 6,1";
    const json slow = RunJson({"--level", level, "--drag", row, "--drag", broken});
    for (const char* speed : {"2.5", "7", "32"})
    {
        const json fast =
            RunJson({"--level", level, "--drag-speed", speed, "--drag", row, "--drag", broken});
        EXPECT_EQ(fast["steps"], slow["steps"]) << speed;
    }
    // All seven of the row cleared; the second row's chain ended at its c1.
    EXPECT_EQ(slow["steps"][0]["events"], json({{"tiles", {{"Color1", 7}}}}));
    // The chain takes the c0 tiles in columns 0 to 2 and stops at the c1 in column 3. The c0 tiles
    // beyond it do not join, though the finger passes over them.
    EXPECT_EQ(slow["steps"][1]["events"], json({{"tiles", {{"Color1", 3}}}}));
}

// The two drags clear both columns of a board two wide and three high, so all six cells are drawn
// anew.
TEST_F(QuillabySim, TheSeedFixesEveryRandomDraw)
{
    const std::vector<std::string> args{"--level", WriteLevel({"c0 c1", "c0 c1", "c0 c1"}),
                                        "--drag",  "0,0 0,1 0,2",
                                        "--drag",  "1,0 1,1 1,2"};
    auto seeded = [&](const char* seed)
    {
        std::vector<std::string> withSeed = args;
        withSeed.insert(withSeed.end(), {"--seed", seed});
        // The raw text is returned, so two runs with one seed must agree in every byte of the
        // report.
        return Run(withSeed).Out;
    };

    EXPECT_EQ(seeded("7"), seeded("7"));
    // Two seeds could in principle draw the same tiles. For a given generator the result is fixed,
    // but a change to the generator may call for another pair of seeds.
    EXPECT_NE(seeded("7"), seeded("8"));
}

// --colors 2,0,1 makes r0 into c2, r1 into c0 and r2 into c1, so the row "r0 r1 r2" becomes "c2 c0
// c1".
TEST_F(QuillabySim, ColorsAreTheRandomColourOrderOfTheLevel)
{
    const json out = RunJson({"--level", WriteLevel({"r0 r1 r2", "r2 r1 r0", "r0 r1 r2"}),
                              "--colors", "2,0,1", "--seed", "3"});

    // The middle column is a chain, so no shuffle moves the tiles.
    EXPECT_EQ(out["initial"]["board"], json({"c2 c0 c1", "c1 c0 c2", "c2 c0 c1"}));
    // The level start takes the order out of the store, so the next level draws its own.
    EXPECT_FALSE(out["store"].contains("num_available_colors"));
    EXPECT_FALSE(out["store"].contains("available_colors_0"));
}

// The first run makes a booster and the second sets one off. In a board's text +h and +v mark
// boosters and /ice marks a cover.
TEST_F(QuillabySim, BoostersShowAsSuffixesAndTheirBlastSettlesInTheStep)
{
    // The shipped configuration with other thresholds: three tiles are enough for a regular
    // booster, while 20 and 30 keep the two larger kinds out of reach on nine cells.
    json quickBoosters = json::parse(ReadAll(QUILLABY_SOURCE_DIR "/assets/config/game.json"));
    quickBoosters.update({{"NumTilesNeededForRegularBooster", 3},
                          {"NumTilesNeededForCrossBooster", 20},
                          {"NumTilesNeededForStarBooster", 30}});
    const std::string config = WriteFile("config.json", quickBoosters.dump());
    const json out = RunJson({"--level", WriteLevel({"c1 c2 c3/ice", "c0 c0 c0", "c4+v c5 c4"}),
                              "--config", config, "--drag", "0,1 1,1 2,1"});

    EXPECT_EQ(out["initial"]["board"][2], "c4+v c5 c4");
    const json& made = out["steps"][0];
    // The chain's last cell holds the new horizontal booster once the tiles fell.
    EXPECT_NE(made["board"][1].get<std::string>().find("+h"), std::string::npos) << made["board"];

    // This run has no --config, so the shipped thresholds apply and the chain of three leaves no
    // new booster. The drag begins on the booster itself, c4+h.
    const SimRun run = Run({"--level", WriteLevel({"c1 c2 c3/ice", "c4+h c4 c4", "c0 c1 c2"}),
                            "--drag", "0,1 1,1 2,1"});
    const json blast = json::parse(run.Out)["steps"][0];
    EXPECT_TRUE(blast["cleared"]);
    // Two chain tiles, then the booster's row: the booster and the two tiles that fell in.
    int destroyed = 0;
    // The tiles are counted by colour. The three c4 tiles, booster included, are the Color5 count
    // of 3, and the two that fell in beside the booster bring the total to 5.
    for (const auto& [color, count] : blast["events"]["tiles"].items())
        destroyed += count.get<int>();
    EXPECT_EQ(destroyed, 5) << blast["events"];
    EXPECT_EQ(blast["events"]["tiles"]["Color5"], 3) << blast["events"];
    const auto sounds = blast["sounds"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Booster"), sounds.end()) << blast["sounds"];
    // No row may still hold a booster mark: the old one is spent and none was made.
    for (const std::string& row : blast["board"].get<std::vector<std::string>>())
        EXPECT_EQ(row.find('+'), std::string::npos) << row;
}

// One level is taken through its end and back: a last move that misses the goal, extra moves, then
// a fresh start. Continue keeps the score and goal progress, while restart drops both.
TEST_F(QuillabySim, StepsCarryScoreMovesGoalsAndStateThroughContinueAndRestart)
{
    json level = json::parse(ReadAll(WriteLevel(SmallBoard)));
    // With one move and five tiles to collect, a chain of three must run out of moves with 2 still
    // to go.
    level["Moves"] = 1;
    level["Goals"] = {{{"Type", "CollectTiles"}, {"ColorTileType", "Color1"}, {"Amount", 5}}};
    const json out = RunJson({"--level", WriteFile("oneMove.json", level.dump()), "--drag",
                              "0,1 1,1 2,1", "--continue", "--restart"});

    const json& steps = out["steps"];
    ASSERT_EQ(steps.size(), 3u);
    const json config = json::parse(ReadAll(QUILLABY_SOURCE_DIR "/assets/config/game.json"));
    // The score and the extra moves come from the shipped configuration, so tuning it does not
    // break the test. At 10 points a tile the chain gives 30.
    const int score = 3 * config["DefaultTileScore"].get<int>();
    const int extraMoves = config["NumExtraMoves"].get<int>();
    const struct
    {
        const char* Drag;
        int Score;
        int MovesLeft;
        int Remaining;
        const char* State;
    } expected[] = {
        {"0,1 1,1 2,1", score, 0, 2, "out_of_moves"},
        {"--continue", score, extraMoves, 2, "playing"},
        {"--restart", 0, 1, 5, "playing"},
    };
    // The assertion on three steps above keeps the index inside the table of expected results.
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE(expected[i].Drag);
        EXPECT_EQ(steps[i]["drag"], expected[i].Drag);
        EXPECT_EQ(steps[i]["score"], expected[i].Score);
        EXPECT_EQ(steps[i]["moves_left"], expected[i].MovesLeft);
        EXPECT_EQ(steps[i]["goals"],
                  json({{{"type", "CollectTiles"}, {"remaining", expected[i].Remaining}}}));
        EXPECT_EQ(steps[i]["state"], expected[i].State);
    }
    // The restart puts back the level's own rows, not the board as the play left it.
    EXPECT_EQ(steps[2]["board"], json(SmallBoard));
}

// Sharing the plays among threads must not change the figures. The same level is given twice, so
// one run also shows that a level's place in the list does not matter.
TEST_F(QuillabySim, BotPrintsTheFiguresOfEachLevelTheSameWhateverTheJobs)
{
    const std::string level =
        WriteLevel({"c0 c1 c2 c0", "c1 c0 c1 c2", "c2 c2 c0 c1", "c0 c1 c2 c0"});
    const std::vector<std::string> args{"bot",      "--level", level,    level, "--plays", "24",
                                        "--policy", "random",  "--seed", "5",   "--json"};
    std::vector<std::string> threaded = args;
    threaded.insert(threaded.end(), {"--jobs", "3"});
    const json one = RunJson(args);
    const json three = RunJson(threaded);

    EXPECT_EQ(one["jobs"], 1);
    EXPECT_EQ(three["jobs"], 3);
    EXPECT_GT(one["plays_per_second"].get<double>(), 0.0);
    // Only "levels" is compared, as the job count and the plays per second differ between the
    // runs.
    EXPECT_EQ(one["levels"], three["levels"]);
    ASSERT_EQ(one["levels"].size(), 2u);
    const json& figures = one["levels"][0];
    EXPECT_EQ(figures["level"], 1);
    EXPECT_EQ(figures["policy"], "random");
    EXPECT_EQ(figures["plays"], 24);
    // The goal is out of reach: every play runs out of moves.
    EXPECT_EQ(figures["win_rate"], 0.0);
    // With no win there is nothing to average, so the figure is null and not 0.
    EXPECT_TRUE(figures["moves_left_at_win"].is_null());
    EXPECT_GT(figures["score_p50"].get<int>(), 0);
    EXPECT_EQ(figures["stars"], json({{"1", 0.0}, {"2", 0.0}, {"3", 0.0}}));
    for (const char* key : {"boosters_made", "boosters_detonated", "dead_boards"})
        EXPECT_GE(figures[key].get<double>(), 0.0) << key;
    // The same seed on the same level plays the same games.
    EXPECT_EQ(one["levels"][1], figures);
}

// The bot takes either --level or --levels: giving neither and giving both are refused with the
// same reason.
TEST_F(QuillabySim, BotRefusesBadArgumentsWithTheReason)
{
    const std::string level = WriteLevel(SmallBoard);
    // Some rows hold values that are fine alone but not together: 0.5 is refused for --tune-moves
    // only because of --shard, and --report because the run is just one shard. In 5/4 the shard's
    // number is above their count.
    const struct
    {
        std::vector<std::string> Args;
        const char* Reason;
    } cases[] = {
        {{"bot"}, "either --level"},
        {{"bot", "--level", level, "--levels", folder.Path().string()}, "either --level"},
        {{"bot", "--level", level, "--plays", "0"}, "--plays"},
        {{"bot", "--level", level, "--jobs", "x"}, "--jobs"},
        {{"bot", "--level", level, "--policy", "clever"}, "--policy"},
        {{"bot", "--level", level, "--greedy-chance", "2"}, "--greedy-chance"},
        {{"bot", "--level", level, "--powerups", "1001"}, "--powerups"},
        {{"bot", "--level", level, "--fast"}, "--fast"},
        {{"bot", "--level", level, "--shard", "5/4"}, "--shard"},
        {{"bot", "--level", level, "--shard", "1/2", "--report", "r"}, "give it to bot-merge"},
        {{"bot", "--level", level, "--compare", level}, "--compare needs --report"},
        {{"bot", "--level", level, "--tune-moves", "1.5"}, "--tune-moves"},
        {{"bot", "--level", level, "--tune-moves", "0.5", "--shard", "1/2"}, "--tune-moves"},
        {{"bot", "--level", (folder.Path() / "missing.json").string()}, "no such file"},
    };
    for (const auto& c : cases)
    {
        const SimRun run = Run(c.Args);
        EXPECT_EQ(run.ExitCode, 2) << c.Reason;
        EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Out.empty()) << c.Reason;
    }
}

// The move's own cascade collects the level's only cake with its last move.
// The names of a step's "opened" popups, in order.
json OpenedNames(const json& step)
{
    // It starts as an array, so a step that opened nothing gives [] and not null, and compares
    // equal to json::array().
    json names = json::array();
    for (const json& popup : step["opened"])
        names.push_back(popup["popup"]);
    return names;
}

// The chain under the cake clears, the cake falls to the bottom row and is collected, all after
// the last move was spent. The verdict has to wait for that fall, or the level would count as
// lost.
TEST_F(QuillabySim, TheLastMoveCollectingTheLastCakeIsAWinAndOnlyTheWinPopupOpens)
{
    json level = json::parse(ReadAll(WriteLevel({"c1 c2 c3", "c2 cake c1", "c0 c0 c0"})));
    level["Moves"] = 1;
    level["Goals"] = {
        {{"Type", "CollectCollectibles"}, {"CollectibleType", "Cake"}, {"Amount", 1}}};
    const json out =
        RunJson({"--level", WriteFile("cake.json", level.dump()), "--drag", "0,2 1,2 2,2"});

    // at throws when the step is missing, whereas indexing a const array past its end is
    // undefined.
    const json& step = out["steps"].at(0);
    EXPECT_EQ(step["state"], "won");
    EXPECT_EQ(step["moves_left"], 0);
    EXPECT_EQ(step["goals"], json({{{"type", "CollectCollectibles"}, {"remaining", 0}}}));
    // "opened" lists what opened during the step and "popups" what is showing at its end. Checking
    // both rules out an out-of-moves popup that came up first and gave way to the win.
    EXPECT_EQ(OpenedNames(step), json({"WinPopup"}));
    EXPECT_EQ(step["popups"], json({"WinPopup"}));
}

// The restart restores the board and the single move, so the same drag runs out of moves a second
// time. The popup must open again then, once, and not be held back by the first.
TEST_F(QuillabySim, AnOutOfMovesPopupOpensOncePerVerdict)
{
    json level = json::parse(ReadAll(WriteLevel(SmallBoard)));
    level["Moves"] = 1;
    const json out = RunJson({"--level", WriteFile("oneMove.json", level.dump()), "--drag",
                              "0,1 1,1 2,1", "--restart", "--drag", "0,1 1,1 2,1"});

    const json& steps = out["steps"];
    ASSERT_EQ(steps.size(), 3u);
    // The goals popup belongs to the level's start, so it appears under "initial" and not in the
    // first step.
    EXPECT_EQ(OpenedNames(out["initial"]), json({"LevelGoalsPopup"}));
    EXPECT_EQ(OpenedNames(steps[0]), json({"OutOfMovesPopup"}));
    EXPECT_EQ(steps[0]["popups"], json({"OutOfMovesPopup"}));
    EXPECT_EQ(OpenedNames(steps[1]), json::array()) << "the restart closes it and opens none";
    EXPECT_EQ(steps[1]["popups"], json::array());
    EXPECT_EQ(OpenedNames(steps[2]), json({"OutOfMovesPopup"}));
}

} // namespace

// What the rules decide in a play: the boards, and after each step the
// clear, events, goals, moves, score and state. (The output also carries
// what the screens show, which may grow.)
json RuleOutcome(const json& out)
{
    // An "initial" that is no object, such as null, has no board to take out and is kept as it is.
    const json& initial = out["initial"];
    json outcome{{"initial", initial.is_object() ? initial["board"] : initial},
                 {"steps", json::array()}};
    for (const json& step : out["steps"])
    {
        // The first key assigned turns this null into an object. Each step must hold all the keys
        // listed, since a const object may not be indexed by a missing one. A key left off the
        // list is not guarded by the recorded plays.
        json kept;
        for (const char* key :
             {"board", "cleared", "events", "goals", "moves_left", "score", "state", "drag"})
            kept[key] = step[key];
        outcome["steps"].push_back(kept);
    }
    return outcome;
}

// Plays recorded by scripts/record-sim-scenarios before the board's look and
// feel changed, on copies of the levels as they were then: presentation work
// must leave every board, event, score, goal and move of them as it was.
TEST_F(QuillabySim, RecordedPlaysStayTheSame)
{
    const fs::path source = QUILLABY_SOURCE_DIR;
    std::size_t plays = 0;
    for (const auto& entry : fs::directory_iterator(source / "tests/tools/scenarios"))
    {
        // Folders beside the recordings are skipped; the iterator does not go down into them.
        if (!entry.is_regular_file())
            continue;
        // A recording holds the arguments of a run and the output it gave.
        const json recorded = json::parse(ReadAll(entry.path()));
        auto args = recorded["args"].get<std::vector<std::string>>();
        // Recorded paths are relative to the source folder. They are made full paths here, so the
        // test does not depend on the folder it is started from.
        for (std::string& arg : args)
            if (arg.starts_with("tests/"))
                arg = (source / arg).string();
        // Both outputs go through the same filter, so keys added to the report later do not make
        // an old recording fail.
        const json outcome = RuleOutcome(recorded["output"]);
        EXPECT_EQ(RuleOutcome(RunJson(args)), outcome) << entry.path().filename();
        // Each recording must hold seven steps, so one that was cut short cannot pass by matching
        // little.
        EXPECT_EQ(outcome["steps"].size(), 7u) << entry.path().filename();
        ++plays;
    }
    // Guards against a folder with few or no recordings, where the loop would check next to
    // nothing.
    EXPECT_GE(plays, 6u);
}
