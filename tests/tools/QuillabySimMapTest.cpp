/*
 * Drives the simulator through the home screen, the map and the settings, and checks the JSON it
 * prints. An action on the command line, such as a press, key or drag, yields one entry in
 * "steps", so the index of a step is the position of its action; "initial" is the state before the
 * first one. Progress is set up with --store values and read back from the store in the output.
 * States and Expected turn the map's buttons into plain lists that can be compared whole.
 */
#include "SimFixture.h"

#include <gmock/gmock.h>

namespace
{

using namespace Quillaby::SimTest;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Level 1: the top row's chain of three meets its goal and wins at once.
const std::string WinningLevel =
    R"({"Number": 1, "Width": 5, "Height": 5, "Moves": 5, "AvailableColors": [0, 1, 2, 3, 4, 5],
        "Star1Score": 20, "Star2Score": 40, "Star3Score": 1000,
        "Goals": [{"Type": "CollectTiles", "ColorTileType": "Color1", "Amount": 3}],
        "Grid": ["c0 c0 c0 c5 c4", "c1 c2 c3 c4 c5", "c2 c3 c4 c5 c1", "c3 c4 c5 c1 c2",
                 "c4 c5 c1 c2 c3"]})";

class QuillabySimMap : public QuillabySim
{
protected:
    // Makes a folder with the one level that the tests enter; the map still shows 30 buttons, as
    // Expected assumes.
    std::string Levels()
    {
        fs::create_directories(folder.Path() / "levels");
        WriteFile("levels/1.json", WinningLevel);
        return (folder.Path() / "levels").string();
    }
};

// The state of each level button, in level order.
std::vector<std::string> States(const json& step)
{
    std::vector<std::string> states;
    for (const json& button : step["map"])
        states.push_back(button["state"]);
    return states;
}

// Expected(1, true) is played, current and then 28 times locked. With all 30 played, current must
// be false, because the index would lie past the end.
std::vector<std::string> Expected(int played, bool current)
{
    std::vector<std::string> states(30, "locked");
    for (int i = 0; i < played; ++i)
        states[std::size_t(i)] = "played";
    if (current)
        states[std::size_t(played)] = "current";
    return states;
}

// Play is pressed twice: on the home screen it leads to the map, and in the popup it starts the
// level. The drag is the fourth action and wins, so steps[3] has the win popup and steps[4] is the
// map after Close.
TEST_F(QuillabySimMap, AWinFromTheMapBringsQuillabyToTheNextLevel)
{
    const json out =
        RunJson({"--scene", "home", "--levels", Levels(), "--press", "Play", "--press", "Level1",
                 "--press", "Play", "--drag", "0,0 1,0 2,0", "--press", "Close"});
    const json& steps = out["steps"];
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0]["scene"], "Map");
    EXPECT_EQ(States(steps[0]), Expected(0, true));
    EXPECT_EQ(steps[0]["avatar"], 1);
    EXPECT_EQ(steps[1]["popups"], json({"StartGamePopup"}));
    EXPECT_EQ(steps[2]["scene"], "Game");
    EXPECT_EQ(steps[3]["popups"], json({"WinPopup"}));

    const json& back = steps[4];
    EXPECT_EQ(back["scene"], "Map");
    EXPECT_EQ(States(back), Expected(1, true));
    // One star: the chain's score reaches 20 but not 40.
    EXPECT_EQ(back["map"][0], json({{"level", 1}, {"state", "played"}, {"stars", 1}}));
    EXPECT_EQ(back["avatar"], 2);
    // The flag asks for Quillaby's walk to the newly opened level; at 0 it cannot play again on
    // the next visit.
    EXPECT_EQ(back["store"]["unlocked_next_level"], 0) << "the walk is shown once";
}

// Nothing has the focus until the first key. Return and the pad's a press the focused button,
// while b closes the popup and Escape goes from the map back home.
TEST_F(QuillabySimMap, KeysAndPadButtonsWalkTheScreensAndEachStepNamesTheFocus)
{
    const json out =
        RunJson({"--scene", "home",   "--levels", Levels(), "--key",     "Tab",   "--key",
                 "Right",   "--key",  "Return",   "--key",  "Shift+Tab", "--pad", "a",
                 "--pad",   "dpdown", "--pad",    "b",      "--key",     "Escape"});
    const json& steps = out["steps"];
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(out["initial"]["focus"], "");
    EXPECT_EQ(steps[0]["focus"], "Settings");
    EXPECT_EQ(steps[1]["focus"], "Play");
    EXPECT_EQ(steps[2]["scene"], "Map");
    EXPECT_EQ(steps[3]["focus"], "Level1");
    EXPECT_EQ(steps[4]["popups"], json({"StartGamePopup"}));
    EXPECT_EQ(steps[5]["focus"], "Close") << "the focus stays inside the popup";
    EXPECT_EQ(steps[6]["popups"], json::array());
    EXPECT_EQ(steps[7]["scene"], "Home");
}

// With next_level at 5, levels 1 to 4 are played and 5 is current. Levels 5 and 6 have three stars
// in the store on purpose: the state of the button decides whether they show, not the stored value
// alone.
TEST_F(QuillabySimMap, TheButtonsFollowTheFrontierAndTheStars)
{
    const json out =
        RunJson({"--scene", "map", "--store", "next_level=5", "--store", "level_stars_1=0",
                 "--store", "level_stars_2=1", "--store", "level_stars_3=2", "--store",
                 "level_stars_4=3", "--store", "level_stars_5=3", "--store", "level_stars_6=3"});
    const json& map = out["initial"]["map"];
    EXPECT_EQ(States(out["initial"]), Expected(4, true));
    std::vector<int> stars;
    for (const json& button : map)
        stars.push_back(button["stars"]);
    EXPECT_THAT(std::vector<int>(stars.begin(), stars.begin() + 7),
                ElementsAre(0, 1, 2, 3, 0, 0, 0))
        << "the current and locked levels show no stars";
    EXPECT_EQ(out["initial"]["avatar"], 5);
}

TEST_F(QuillabySimMap, EveryLevelWonLeavesNoFrontierAndQuillabyWhereItWasMade)
{
    // 31 lies one past the last button, so no level is current and the avatar is null. The request
    // for a walk stays at 1, as it is cleared by showing the walk.
    const json out = RunJson({"--scene", "map", "--store", "next_level=31", "--store",
                              "unlocked_next_level=1", "--store", "last_selected_level=30"});
    EXPECT_EQ(States(out["initial"]), Expected(30, false));
    EXPECT_EQ(out["initial"]["avatar"], json());
    EXPECT_EQ(out["store"]["unlocked_next_level"], 1) << "no walk was shown";
}

TEST_F(QuillabySimMap, TheResetAsksFirstAndForgetsOnlyTheMapsLevels)
{
    // The stored values lie on both sides of what a reset covers: levels 1 and 30 are the ends of
    // the map and 31 is just beyond it. The first attempt is declined and the second accepted, so
    // steps[2] and steps[4] show the two outcomes.
    const json out = RunJson({"--scene", "home",
                              "--store", "next_level=6",
                              "--store", "last_selected_level=5",
                              "--store", "level_stars_1=3",
                              "--store", "level_stars_30=2",
                              "--store", "level_stars_31=2",
                              "--store", "level_score_1=500",
                              "--store", "num_coins=77",
                              "--press", "Settings",
                              "--press", "ResetProgress",
                              "--press", "Cancel",
                              "--press", "ResetProgress",
                              "--press", "Accept"});
    const json& steps = out["steps"];
    EXPECT_EQ(steps[1]["popups"], json({"SettingsPopup", "ConfirmationPopup"}));
    EXPECT_THAT(steps[1]["texts"].get<std::vector<std::string>>(),
                ElementsAre("Reset progress",
                            "Do you really want to reset your progress? Your stars and levels "
                            "will be lost.",
                            "Yes", "No"));
    EXPECT_EQ(steps[2]["popups"], json({"SettingsPopup"}));
    // Comparing the whole store also catches a key that was added or dropped, not just a changed
    // value.
    EXPECT_EQ(steps[2]["store"], out["initial"]["store"]) << "declining changes nothing";
    const auto texts = [&steps](int step)
    { return steps[std::size_t(step)]["texts"].get<std::vector<std::string>>(); };
    EXPECT_THAT(texts(0), Contains("Reset progress")) << "the button says what it resets";
    EXPECT_THAT(texts(2), Not(Contains("Your progress was reset.")));

    const json& reset = steps[4];
    EXPECT_EQ(reset["popups"], json({"SettingsPopup"}));
    EXPECT_THAT(texts(4), Contains("Your progress was reset.")) << "the player is told it is done";
    const json& store = reset["store"];
    // The two level positions are set to 0 and stay in the store, while the stars of the map's
    // levels are removed. Scores and coins are kept.
    EXPECT_EQ(store["next_level"], 0);
    EXPECT_EQ(store["last_selected_level"], 0);
    EXPECT_FALSE(store.contains("level_stars_1"));
    EXPECT_FALSE(store.contains("level_stars_30"));
    EXPECT_EQ(store["level_stars_31"], 2);
    EXPECT_EQ(store["level_score_1"], 500);
    EXPECT_EQ(store["num_coins"], 77);
}

TEST_F(QuillabySimMap, TheSettingsSwitchesFlipTheStoreAndTheHomeButtons)
{
    const json out =
        RunJson({"--scene", "home", "--press", "Settings", "--press", "SoundSwitch", "--press",
                 "MusicSwitch", "--press", "MusicSwitch", "--press", "Close", "--press", "Sound"});
    const json& steps = out["steps"];
    EXPECT_EQ(steps[1]["store"]["sound_enabled"], 0);
    EXPECT_EQ(steps[2]["store"]["music_enabled"], 0);
    EXPECT_EQ(steps[3]["store"]["music_enabled"], 1);
    // Sound was switched off in the popup, so the home button has to turn it on. A button that
    // remembered the state from before the popup would write 0 here.
    EXPECT_EQ(steps[5]["store"]["sound_enabled"], 1)
        << "the home button flips from what the switch left";
}

TEST_F(QuillabySimMap, TheHintsSwitchShowsInTheSettingsAndInTheStore)
{
    const json out = RunJson({"--scene", "home", "--press", "Settings", "--press", "HintsSwitch",
                              "--press", "HintsSwitch"});
    const json& steps = out["steps"];
    // Without a stored value hints count as on, which is why the first press writes 0 and not 1.
    EXPECT_FALSE(out["initial"]["store"].contains("hint_enabled"));
    EXPECT_THAT(steps[0]["texts"].get<std::vector<std::string>>(), Contains("Hints"));
    EXPECT_EQ(steps[1]["store"]["hint_enabled"], 0);
    EXPECT_EQ(steps[2]["store"]["hint_enabled"], 1);
}

} // namespace
