/*
 * Plays a small level in the simulator and checks how a game ends: won, out of moves, bought on,
 * lost or restarted. PlayLevel builds the level with a fixed board, and the fixture writes it to a
 * file for --level. The chains are chosen so that the outcome is known in advance, while moves,
 * goals and coins vary from test to test. As each drag, press, tap or restart adds one step, the
 * indices below follow the order of the arguments. Two further tests cover refused option values
 * and the screenshot's size.
 */
#include "SimFixture.h"

#include <gmock/gmock.h>

namespace
{

using namespace Quillaby::SimTest;
using testing::ElementsAre;

// Level 2, stars at 20, 40 and 1000: the top row's chain of three meets its goal
// of Color1 (30 points); the chain of Color4 below it (2,1 1,2 0,3) does not.
json PlayLevel(int moves, json goals)
{
    // Number 2 is what gives the stored keys their ending, as in level_stars_2 and level_score_2.
    return {{"Number", 2},
            {"Width", 5},
            {"Height", 5},
            {"Moves", moves},
            {"Star1Score", 20},
            {"Star2Score", 40},
            {"Star3Score", 1000},
            {"AvailableColors", {0, 1, 2, 3, 4, 5}},
            {"Goals", goals},
            {"Grid",
             {"c0 c0 c0 c5 c4", "c1 c2 c3 c4 c5", "c2 c3 c4 c5 c1", "c3 c4 c5 c1 c2",
              "c4 c5 c1 c2 c3"}}};
}

// The outermost braces make this a list with one goal. Color names count from 1 and the grid's
// codes from 0, so Color1 is c0 and Color4 is c3.
const json Color1Goal = {{{"Type", "CollectTiles"}, {"ColorTileType", "Color1"}, {"Amount", 3}}};
const char* TopChain = "0,0 1,0 2,0";
// Cells are column,row from the top left, so this chain runs down a diagonal. It survives
// TopChain: clearing the top row moves nothing below it, and the two can be dragged one after the
// other.
const char* Color4Chain = "2,1 1,2 0,3";

json Names(const json& opened)
{
    json names = json::array();
    for (const json& popup : opened)
        names.push_back(popup["popup"]);
    return names;
}

class QuillabySimPlay : public QuillabySim
{
protected:
    // Every call writes the same play.json, so a test can use one such level at a time.
    std::string Level(int moves, json goals)
    {
        return WriteFile("play.json", PlayLevel(moves, std::move(goals)).dump());
    }
};

TEST_F(QuillabySimPlay, AWinShowsItsPopupAndStoresStarsAndScore)
{
    const json out =
        RunJson({"--level", Level(5, Color1Goal), "--drag", TopChain, "--press", "Close"});

    const json& opened = out["initial"]["opened"];
    ASSERT_EQ(Names(opened), json({"LevelGoalsPopup"}));
    EXPECT_THAT(opened[0]["texts"].get<std::vector<std::string>>(),
                ElementsAre("Goals", "3", "Collect them all!"));
    const json& won = out["steps"].at(0);
    EXPECT_EQ(won["state"], "won");
    EXPECT_EQ(won["popups"], json({"WinPopup"}));
    // 30 points lie between the star scores of 20 and 40, hence one star. With an empty store the
    // first score is also the best.
    EXPECT_THAT(won["texts"].get<std::vector<std::string>>(),
                ElementsAre("Level complete!", "Score", "30", "Replay", "Map",
                            "Stars earned: 1 of 3", "Best score: 30"));
    EXPECT_EQ(out["store"]["level_stars_2"], 1);
    EXPECT_EQ(out["store"]["level_score_2"], 30);
    EXPECT_EQ(out["steps"].at(1)["scene"], "Map") << "close leads back to the map";
}

TEST_F(QuillabySimPlay, OutOfMovesBuysExtraMovesAndThenWins)
{
    // With one move the top chain meets the first goal and leaves the three of Color4 open, so the
    // game must ask and cannot be won yet.
    const json goals = {Color1Goal[0],
                        {{"Type", "CollectTiles"}, {"ColorTileType", "Color4"}, {"Amount", 3}}};
    const json out = RunJson({"--level", Level(1, goals), "--store", "num_coins=150", "--drag",
                              TopChain, "--press", "Buy", "--drag", Color4Chain});

    const json& steps = out["steps"];
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]["state"], "out_of_moves");
    EXPECT_EQ(Names(steps[0]["opened"]), json({"OutOfMovesPopup"}));
    EXPECT_THAT(steps[0]["texts"].get<std::vector<std::string>>(),
                ElementsAre("Out of moves", "+ 5", "Add 5 moves to continue?",
                            "Still to collect:", "3 left", "100", "100", "Buy", "Quit"));
    EXPECT_EQ(steps[1]["popups"], json::array());
    // Buying costs 100 of the 150 coins and adds 5 moves to the 0 left. The chain that wins then
    // uses one of them, which leaves 4.
    EXPECT_EQ(steps[1]["coins"], 50);
    EXPECT_EQ(steps[1]["moves_left"], 5);
    EXPECT_EQ(steps[1]["state"], "playing");
    EXPECT_EQ(steps[2]["state"], "won");
    EXPECT_EQ(steps[2]["moves_left"], 4);
    EXPECT_EQ(Names(steps[2]["opened"]), json({"WinPopup"}));
    EXPECT_EQ(out["store"]["level_score_2"], steps[2]["score"]);
}

TEST_F(QuillabySimPlay, TooFewCoinsForExtraMovesDetourThroughTheShopAndThenBuy)
{
    const json goals = {Color1Goal[0],
                        {{"Type", "CollectTiles"}, {"ColorTileType", "Color4"}, {"Amount", 3}}};
    // The 50 coins fall short of the price of 100. The steps are drag, Buy, Pack1, StoreBuy, OK,
    // Close, Buy, drag: the coins go from 50 to 550 in the shop and to 450 after the second Buy.
    const json out = RunJson({"--level", Level(1, goals), "--store", "num_coins=50", "--drag",
                              TopChain,  "--press",       "Buy",     "--press",      "Pack1",
                              "--press", "StoreBuy",      "--press", "OK",           "--press",
                              "Close",   "--press",       "Buy",     "--drag",       Color4Chain});

    const json& steps = out["steps"];
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0]["state"], "out_of_moves");
    EXPECT_EQ(steps[1]["popups"], json({"OutOfMovesPopup", "BuyCoinsPopup"}))
        << "too few coins: the shop opens over the question";
    EXPECT_EQ(steps[1]["coins"], 50);
    EXPECT_EQ(steps[3]["texts"][0], "You purchased 500 coins!");
    EXPECT_EQ(steps[3]["coins"], 550);
    // Closing the shop must lead back to the question and not end the game, or the coins just
    // bought could not be used for it.
    EXPECT_EQ(steps[5]["popups"], json({"OutOfMovesPopup"})) << "the question again";
    EXPECT_EQ(steps[6]["popups"], json::array());
    EXPECT_EQ(steps[6]["coins"], 450);
    EXPECT_EQ(steps[6]["moves_left"], 5);
    EXPECT_EQ(steps[7]["state"], "won");
}

TEST_F(QuillabySimPlay, QuittingOutOfMovesLosesWithoutALife)
{
    // The top chain holds no Color6, so all 50 are still left when the single move is spent.
    const json goals = {Color1Goal[0],
                        {{"Type", "CollectTiles"}, {"ColorTileType", "Color6"}, {"Amount", 50}}};
    const json out = RunJson({"--level", Level(1, goals), "--drag", TopChain, "--press", "Quit"});

    const json& lost = out["steps"].at(1);
    EXPECT_EQ(lost["popups"], json({"LosePopup"}));
    EXPECT_THAT(lost["texts"].get<std::vector<std::string>>(),
                ElementsAre("Level failed", "Score", "30", "50 left", "Replay", "Map"));
    // Neither a life nor a best score changes hands: lives are as at the start, and a lost level's
    // 30 points are not stored.
    EXPECT_EQ(lost["lives"], out["initial"]["lives"]);
    EXPECT_EQ(lost["sounds"], json({"Rain"}));
    EXPECT_FALSE(out["store"].contains("level_score_2"));
}

// A tap during the award skips its waits: the step ends sooner, on the same board.
TEST_F(QuillabySimPlay, ATapSkipsTheAwardToTheSameEnd)
{
    // Six moves leave five after the winning chain, and the award uses them up, so moves_left ends
    // at 0.
    json level = PlayLevel(6, Color1Goal);
    level["EndGameAward"] = true;
    const std::string file = WriteFile("award.json", level.dump());
    const json played = RunJson({"--level", file, "--drag", TopChain});
    const json skipped = RunJson({"--level", file, "--drag", TopChain, "--tap", "4,4"});

    const json& award = played["steps"].at(0);
    EXPECT_EQ(Names(award["opened"]), json({"EndGameAwardPopup", "WinPopup"}));
    EXPECT_EQ(award["moves_left"], 0);
    // The tap is a step of its own, so the skipped run's end is in step 1 and the full run's in
    // step 0. Equal boards also need both runs to draw the same refills.
    EXPECT_EQ(skipped["steps"].at(1)["board"], award["board"]);
    EXPECT_EQ(skipped["steps"].at(1)["score"], award["score"]);
    EXPECT_EQ(skipped["store"]["level_stars_2"], played["store"]["level_stars_2"]);
}

TEST_F(QuillabySimPlay, TapAndWindowTakeOnlyWhatFits)
{
    // One cell too many, letters for numbers, a window without a height, one too small and one too
    // large. The level is valid, so the option is the one thing to refuse, and the message has to
    // name it.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--tap", "1,2 3,4"},
                                                 {"--tap", "a,b"},
                                                 {"--window", "720"},
                                                 {"--window", "10x10"},
                                                 {"--window", "720x99999"}})
    {
        std::vector<std::string> all = {"--level", Level(5, Color1Goal)};
        all.insert(all.end(), args.begin(), args.end());
        const SimRun run = Run(all);
        EXPECT_EQ(run.ExitCode, 2) << args[0] << " " << args[1];
        EXPECT_NE(run.Err.find(args[0]), std::string::npos) << run.Err;
    }
}

TEST_F(QuillabySimPlay, AScreenshotIsAPngOfTheWindowsSize)
{
    const std::string png = (folder.Path() / "shot.png").string();
    RunJson({"--level", Level(5, Color1Goal), "--window", "360x640", "--screenshot", png});
    const std::string bytes = ReadAll(png);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // Reads a PNG number, which has its highest byte first. The cast to an unsigned byte matters
    // because a char may be negative and would spill into the upper bits.
    const auto word = [&bytes](std::size_t at)
    {
        return (unsigned(std::uint8_t(bytes[at])) << 24) |
               (unsigned(std::uint8_t(bytes[at + 1])) << 16) |
               (unsigned(std::uint8_t(bytes[at + 2])) << 8) | unsigned(std::uint8_t(bytes[at + 3]));
    };
    // The signature takes 8 bytes and the header's length and name 8 more, so the width starts at
    // 16 and the height at 20.
    EXPECT_EQ(word(16), 360u);
    EXPECT_EQ(word(20), 640u);
}

// The level lays every cell out: a retry starts on the same board, but what
// drops in from the top is drawn afresh (the level does not fix it).
TEST_F(QuillabySimPlay, ARetryStartsOnTheLevelsBoardWithOtherRefills)
{
    // 99 tiles are far more than two chains of Color1 can bring, so the level is still running at
    // each restart.
    const json far = {{{"Type", "CollectTiles"}, {"ColorTileType", "Color6"}, {"Amount", 99}}};
    const json out = RunJson({"--level", Level(30, far), "--drag", TopChain, "--restart", "--drag",
                              TopChain, "--restart"});

    const json& steps = out["steps"];
    ASSERT_EQ(steps.size(), 4u);
    const json grid = PlayLevel(30, far)["Grid"];
    EXPECT_EQ(out["initial"]["board"], grid);
    EXPECT_EQ(steps[1]["board"], grid) << "the retry's board is the level's";
    EXPECT_EQ(steps[3]["board"], grid);
    // steps[0] and steps[2] are the same drag before and after a retry. Row 1 is untouched by it,
    // and the top row gets the new tiles.
    EXPECT_EQ(steps[0]["board"][1], steps[2]["board"][1]) << "below the chain nothing moved";
    EXPECT_NE(steps[0]["board"][0], steps[2]["board"][0]) << "the refills differ";
}

} // namespace
