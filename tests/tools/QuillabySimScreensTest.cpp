/*
 * Runs the simulator through the home and map scenes and the popups between them, and checks what
 * a player would see: scene, open popups, texts, lives, coins and stored values. A test hands over
 * a start scene, store values and an ordered list of presses, and gets back one JSON report. Its
 * "initial" entry is the state before the first press, and "steps" holds one entry per action in
 * argument order, so adding a press shifts the indexes after it. Timers, prices and the life cap
 * are read from the shipped configuration.
 */
#include "SimFixture.h"

#include <fstream>
#include <gmock/gmock.h>

namespace
{

using namespace Quillaby::SimTest;
using testing::ElementsAre;
using testing::HasSubstr;

// The numbers come back in the start popup: the goal's 30 and "5 moves". The number 1 has to agree
// with the file name 1.json that the level is written under.
const std::string OneLevel =
    R"({"Number": 1, "Width": 3, "Height": 3, "Moves": 5, "AvailableColors": [0, 1, 2],
        "Star1Score": 10, "Star2Score": 20, "Star3Score": 30,
        "Goals": [{"Type": "CollectTiles", "ColorTileType": "Color1", "Amount": 30}],
        "Grid": ["c0 c1 c2", "c1 c2 c0", "c2 c0 c1"]})";

class QuillabySimScreens : public QuillabySim
{
protected:
    // A level folder holding only level 1.
    std::string OneLevelFolder()
    {
        // The folder has to be there before a file is written into it; create_directories does not
        // fail if it already is.
        fs::create_directories(folder.Path() / "levels");
        WriteFile("levels/1.json", OneLevel);
        return (folder.Path() / "levels").string();
    }
};

// No press is given, so only "initial" is read. ElementsAre also fixes the order of the texts and
// that there are no others.
TEST_F(QuillabySimScreens, HomeStartsQuietAtTheFixedClockAndShowsItsButtonsAndTitle)
{
    const json out = RunJson({"--scene", "home"});
    const json& initial = out["initial"];
    EXPECT_EQ(initial["scene"], "Home");
    EXPECT_EQ(initial["popups"], json::array());
    EXPECT_THAT(initial["texts"].get<std::vector<std::string>>(), ElementsAre("Quillaby", "Play"));
    EXPECT_EQ(initial["clock"], "2026-01-01T12:00:00");
    // A const JSON object must not be indexed by a key it lacks, so an absent key is tested with
    // contains.
    EXPECT_FALSE(initial.contains("board"));
}

// Music is pressed twice and Sound once. The store inside a step shows the value right after that
// press (0, then 1), while the store of the whole report shows where each switch ended.
TEST_F(QuillabySimScreens, TheStoreAndClockAreSetBeforeTheFirstFrameAndPressesFlipSwitches)
{
    const json out = RunJson({"--scene", "home", "--store", "num_coins=42", "--store",
                              "greeting=hello", "--clock", "2027-03-04T05:06:07", "--press",
                              "Music", "--press", "Music", "--press", "Sound"});
    EXPECT_EQ(out["initial"]["clock"], "2027-03-04T05:06:07");
    EXPECT_EQ(out["initial"]["coins"], 42);
    // A value that is no number stays text in the store.
    EXPECT_EQ(out["store"]["greeting"], "hello");
    EXPECT_EQ(out["steps"][0]["store"]["music_enabled"], 0);
    EXPECT_EQ(out["steps"][1]["store"]["music_enabled"], 1);
    EXPECT_EQ(out["store"]["music_enabled"], 1);
    EXPECT_EQ(out["store"]["sound_enabled"], 0);
}

// With next_level=3 the map lets Level2 be pressed, but the folder holds only level 1, so the
// press ends in the alert. The lives are stored so that the popup for buying lives does not come
// first.
TEST_F(QuillabySimScreens, AMissingLevelOpensTheAlertAndItsOkButtonClosesIt)
{
    const json out =
        RunJson({"--scene", "map", "--levels", OneLevelFolder(), "--store", "next_level=3",
                 "--store", "num_lives=5", "--press", "Level2", "--press", "OK"});
    const json& alert = out["steps"][0];
    EXPECT_EQ(alert["scene"], "Map");
    EXPECT_EQ(alert["popups"], json({"AlertPopup"}));
    EXPECT_THAT(alert["texts"].get<std::vector<std::string>>(),
                ElementsAre("This level does not exist.", "OK"));
    EXPECT_EQ(out["steps"][1]["popups"], json::array());
}

// Here no next_level is stored, so Level2 is still locked: its press counts as a step but opens
// nothing. The same folder and lives then take Level1 through its start popup into the game.
TEST_F(QuillabySimScreens, ALockedLevelIgnoresThePressAndAPlayableOneStartsThroughItsPopup)
{
    const json out =
        RunJson({"--scene", "map", "--levels", OneLevelFolder(), "--store", "num_lives=5",
                 "--press", "Level2", "--press", "Level1", "--press", "Play"});
    EXPECT_EQ(out["steps"][0]["scene"], "Map");
    EXPECT_EQ(out["steps"][0]["popups"], json::array());
    const json& start = out["steps"][1];
    EXPECT_EQ(start["popups"], json({"StartGamePopup"}));
    EXPECT_THAT(start["texts"].get<std::vector<std::string>>(),
                ElementsAre("Level 1", "Goals", "30", "5 moves", "Play"));
    EXPECT_FALSE(start["store"].contains("last_selected_level")) << "chosen only by Play";
    const json& game = out["steps"][2];
    EXPECT_EQ(game["scene"], "Game");
    // The board is the level's own grid, so nothing was shuffled or drawn on the way in.
    EXPECT_EQ(game["board"], json({"c0 c1 c2", "c1 c2 c0", "c2 c0 c1"}));
    EXPECT_EQ(out["store"]["last_selected_level"], 1);
}

// Each refusal must leave the standard output empty, so that a caller reading JSON gets no half
// report.
TEST_F(QuillabySimScreens, BadScreenArgumentsExitWithTwoAndSayWhy)
{
    // Message is a part of the error text, not the whole. The first --clock value has the right
    // form but names a day that does not exist; the second has a space in place of the T.
    const struct
    {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{"--scene", "shop"}, "--scene"},
        {{"--scene", "home", "--store", "=3"}, "KEY=VALUE"},
        {{"--scene", "home", "--clock", "2026-02-30T00:00:00"}, "--clock"},
        {{"--scene", "home", "--clock", "2026-01-01 10:00:00"}, "--clock"},
        {{"--scene", "home", "--wait", "-1"}, "--wait"},
        {{"--scene", "home", "--relaunch", "soon"}, "--relaunch"},
        {{"--scene", "home", "--press", "Shop"}, "visible: Play, Music, Sound"},
        {{"--scene", "home", "--drag", "0,0 1,0"}, "no level is being played"},
        {{"--scene", "map", "--levels", "/nonexistent/levels"}, "holds no level file"},
        {{"--scene", "map", "--levels", (folder.Path() / "file.json").string()},
         "holds no level file"},
        {{"--scene", "map", "--levels", (folder.Path() / "empty").string()}, "holds no level file"},
    };
    // The table above only holds the paths. Both must exist before the loop, so that the runs meet
    // a plain file and an empty folder rather than two more missing paths.
    folder.Write("file.json", "{}");
    fs::create_directories(folder.Path() / "empty");
    for (const auto& bad : cases)
    {
        const SimRun run = Run(bad.Args);
        EXPECT_EQ(run.ExitCode, 2) << bad.Message;
        EXPECT_THAT(run.Err, HasSubstr(bad.Message));
        EXPECT_TRUE(run.Out.empty()) << bad.Message;
    }
}

// A value of the shipped configuration.
int Configured(const char* field)
{
    // A field that is missing or no number makes get throw, so a renamed setting fails the test
    // instead of reading as 0.
    std::ifstream file(fs::path(QUILLABY_SOURCE_DIR) / "assets" / "config" / "game.json");
    return json::parse(file)[field].get<int>();
}

// The steps are Play, Level1, Play, Exit, Accept and the relaunch, 0 to 5. The life goes only at
// Accept, step 4.
TEST_F(QuillabySimScreens, LeavingALevelCostsALifeThatComesBackAfterAWholeTimerClosed)
{
    const int timer = Configured("TimeToNextLife");
    const json out = RunJson({"--scene", "home", "--levels", OneLevelFolder(), "--press", "Play",
                              "--press", "Level1", "--press", "Play", "--press", "Exit", "--press",
                              "Accept", "--relaunch", std::to_string(timer)});
    const int full = Configured("MaxLives");
    EXPECT_EQ(out["initial"]["lives"], full);
    // json() is null: with full lives there is no countdown to report.
    EXPECT_EQ(out["initial"]["next_life_in"], json());
    EXPECT_EQ(out["steps"][2]["scene"], "Game");
    EXPECT_EQ(out["steps"][2]["lives"], full) << "starting a level costs nothing";

    EXPECT_EQ(out["steps"][3]["popups"], json({"ConfirmationPopup"}));
    EXPECT_EQ(out["steps"][3]["lives"], full) << "the exit asks first";
    const json& exit = out["steps"][4];
    EXPECT_EQ(exit["scene"], "Map");
    EXPECT_EQ(exit["lives"], full - 1);
    // The exit's fade and the settling took a second or two of the countdown.
    EXPECT_GE(exit["next_life_in"].get<int>(), timer - 2);
    EXPECT_LE(exit["next_life_in"].get<int>(), timer);
    EXPECT_TRUE(exit["store"].contains("next_life_time"));

    // Only one life was missing and the countdown had already begun, so a whole timer away is
    // enough to fill the lives.
    const json& relaunched = out["steps"][5];
    EXPECT_EQ(relaunched["scene"], "Home");
    EXPECT_EQ(relaunched["lives"], full);
    EXPECT_EQ(relaunched["next_life_in"], json());
}

// The steps are Level1, Play, Exit, Accept and the relaunch, so the relaunch is step 4.
TEST_F(QuillabySimScreens, ARelaunchBeforeTheTimerEndsKeepsTheCountdownRunning)
{
    const int timer = Configured("TimeToNextLife");
    const json out =
        RunJson({"--scene", "map", "--levels", OneLevelFolder(), "--press", "Level1", "--press",
                 "Play", "--press", "Exit", "--press", "Accept", "--relaunch", "100"});
    const json& relaunched = out["steps"][4];
    EXPECT_EQ(relaunched["lives"], Configured("MaxLives") - 1);
    // The 100 seconds away count in full, and up to 3 more may go on the fade and settling. A
    // timer of 1000 would have to read from 897 to 900.
    EXPECT_LE(relaunched["next_life_in"].get<int>(), timer - 100);
    EXPECT_GE(relaunched["next_life_in"].get<int>(), timer - 103);
}

// The 10 coins must stay below LivesRefillCost, or Refill would buy the lives and never reach the
// shop. Closing the shop brings back the popup it was opened from.
TEST_F(QuillabySimScreens, RefillingWithoutCoinsDetoursThroughTheShopAndBack)
{
    const json out = RunJson({"--scene", "map", "--store", "num_lives=0", "--store", "num_coins=10",
                              "--press", "Level1", "--press", "Refill", "--press", "Close"});
    EXPECT_EQ(out["steps"][0]["popups"], json({"BuyLivesPopup"}));
    EXPECT_EQ(out["steps"][1]["popups"], json({"BuyCoinsPopup"}));
    EXPECT_EQ(out["steps"][1]["coins"], 10) << "nothing is spent";
    EXPECT_EQ(out["steps"][2]["popups"], json({"BuyLivesPopup"}));
    EXPECT_EQ(out["steps"][2]["lives"], 0);
}

// Lives refilled from a level's button: the level's start popup follows.
TEST_F(QuillabySimScreens, ARefillGoesOnToTheLevelThatAskedForALife)
{
    // No coins are stored, so the purse a new player starts with has to cover the refill.
    const json out = RunJson(
        {"--scene", "map", "--store", "num_lives=0", "--press", "Level1", "--press", "Refill"});
    EXPECT_EQ(out["steps"][0]["popups"], json({"BuyLivesPopup"}));
    EXPECT_EQ(out["steps"][1]["popups"], json({"StartGamePopup"}));
    EXPECT_EQ(out["steps"][1]["lives"], Configured("MaxLives"));
}

// The refill closes its popup; the "+" of full lives opens it again, saying
// "Full", its button grey.
TEST_F(QuillabySimScreens, RefillingWithEnoughCoinsFillsTheLivesAndClosesThePopup)
{
    // Two lives are short of full, so the first popup shows a countdown. Its text is matched by
    // its beginning, as the time left varies.
    const json out = RunJson({"--scene", "map", "--store", "num_lives=2", "--press", "Lives",
                              "--press", "Refill", "--press", "Lives", "--press", "Refill"});
    EXPECT_THAT(out["steps"][0]["texts"].get<std::vector<std::string>>(),
                testing::Contains(testing::StartsWith("Next life in ")));
    const json& refilled = out["steps"][1];
    EXPECT_EQ(refilled["popups"], json::array()) << "the player goes on";
    EXPECT_EQ(refilled["lives"], Configured("MaxLives"));
    // The price is taken from the purse the run began with, so the test does not depend on how
    // many coins that is.
    EXPECT_EQ(refilled["coins"],
              out["initial"]["coins"].get<int>() - Configured("LivesRefillCost"));
    EXPECT_EQ(refilled["next_life_in"], json());
    const json& full = out["steps"][2];
    EXPECT_EQ(full["popups"], json({"BuyLivesPopup"}));
    EXPECT_THAT(full["opened"][0]["texts"].get<std::vector<std::string>>(),
                testing::Contains("Full"));
    EXPECT_EQ(out["steps"][3]["coins"], refilled["coins"]) << "the button no longer takes taps";
}

} // namespace
