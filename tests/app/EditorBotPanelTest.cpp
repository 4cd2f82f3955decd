/*
 * Drives the editor's bot panel in a running game, pressing buttons by name and stepping frames.
 * The fixture puts a level from disk into the draft before it loads the editor, and keeps a copy
 * to compare with after an undo. One test follows a run from its settings to its suggestion;
 * another leaves the scene in the middle of a run and counts threads. The last needs no game and
 * checks how counts become bars.
 */
#include "app/EditorBotPanel.h"

#include "LevelFile.h"
#include "app/EditorScene.h"
#include "app/LevelEditorScreen.h"
#include "app/ScreenScenes.h"
#include "core/LevelDraft.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "support/GameFixture.h"
#include "ui/ProgressBarWidget.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace Quillaby
{
namespace
{

using Clock = std::chrono::steady_clock;

int ThreadCount()
{
    // Linux lists the process's thread count here as "Threads:" and a number. The substr drops
    // those eight characters and std::stoi skips the blanks after them. Without such a line the
    // result is -1.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0)
            return std::stoi(line.substr(8));
    return -1;
}

class EditorBotPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        const auto level = Sim::ReadLevel(QUILLABY_SOURCE_DIR "/assets/levels/3.json", error);
        ASSERT_TRUE(level) << error;
        original = *level;
        game.App().GetServices().Get<LevelDraft>() = LevelDraft(original);
        game.App().LoadScene(EditorScene::Name);
        game.StepSeconds(1);
        ASSERT_NE(Panel(), nullptr);
    }

    EditorBotPanel* Panel() { return game.Scene().FindObjectOfType<EditorBotPanel>(); }
    const LevelData& Level() { return game.App().GetServices().Get<LevelDraft>().Level(); }

    void Press(const std::string& name)
    {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(game.Press(name)) << name;
        game.StepSeconds(0.5f);
    }

    LevelData original;
    GameFixture game;
};

TEST_F(EditorBotPanelTest, ARunShowsProgressThenTheFiguresAndItsSuggestionGoesIntoTheLevel)
{
    EditorBotPanel& panel = *Panel();
    // Three presses here and two on the policy reach 50 plays and Mixed. The asserts below make
    // sure of that before the long run starts.
    for (int press = 0; press < 3; ++press)
        Press("BotPlays");
    Press("BotPolicy");
    Press("BotPolicy");
    ASSERT_EQ(panel.Plays(), 50);
    ASSERT_EQ(panel.Policy(), ChainPolicy::Kind::Mixed);
    EXPECT_EQ(panel.PlaysCaption->Text(), "50 plays");
    EXPECT_EQ(panel.PolicyCaption->Text(), "Mixed");
    EXPECT_FALSE(panel.UseButton->ActiveInHierarchy());

    Press("BotStart");
    std::vector<float> fills;
    int framesWhileBusy = 0;
    // The limit is in real time, since the bot plays on its own threads while the frames go by.
    // Waiting for the button too keeps the frames coming until the panel offers the result.
    for (const auto giveUp = Clock::now() + std::chrono::seconds(120);
         (panel.Run().Busy() || !panel.UseButton->ActiveInHierarchy()) && Clock::now() < giveUp;)
    {
        game.StepFrames(1);
        framesWhileBusy += panel.Run().Busy();
        fills.push_back(panel.Progress->Fill->FillAmount);
    }
    ASSERT_FALSE(panel.Run().Busy()) << "the run never ended";
    EXPECT_GT(framesWhileBusy, 3) << "the frames went on while the bot played";
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    EXPECT_EQ(panel.Progress->Caption->Text(), "50 of 50 plays");

    const auto figures = panel.Run().Figures();
    ASSERT_TRUE(figures);
    const auto [low, high] = figures->WinRateRange;
    EXPECT_EQ(panel.WinRate->Text(),
              fmt::format("Wins {} % (95 %: {}–{} %)", std::lround(100 * figures->Summary.WinRate),
                          std::lround(100 * low), std::lround(100 * high)));
    EXPECT_EQ(panel.MovesLeft->BarImages().size(),
              MovesLeftBars(figures->MovesLeftAtWin, EditorBotPanel::MostBars).size());
    EXPECT_FALSE(panel.MovesLeft->BarImages().empty());
    EXPECT_EQ(panel.Stars->BarImages().size(), 4u);

    const auto tuning = panel.Run().Suggestion();
    ASSERT_TRUE(tuning);
    ASSERT_GT(tuning->Moves, 0);
    EXPECT_TRUE(panel.UseButton->ActiveInHierarchy());
    Press("BotUse");
    EXPECT_EQ(Level().Moves, tuning->Moves);
    EXPECT_EQ((std::array{Level().Star1Score, Level().Star2Score, Level().Star3Score}),
              tuning->StarScores);
    // One undo must take back the moves and the star scores together.
    Press("Undo");
    EXPECT_EQ(Level(), original);
}

TEST_F(EditorBotPanelTest, LeavingTheEditorCancelsTheRunAndEndsItsThreads)
{
    const int before = ThreadCount();
    Press("BotPlays");
    Press("BotPlays");
    Press("BotStart");
    // The run must still be going, or leaving the scene would cancel nothing.
    ASSERT_TRUE(Panel()->Run().Busy());
    EXPECT_GT(ThreadCount(), before);
    game.App().LoadScene(ScreenScenes::MapSceneName);
    game.StepSeconds(2);
    EXPECT_EQ(Panel(), nullptr);
    // An exact match with the count from before the run: one thread left behind would fail it.
    EXPECT_EQ(ThreadCount(), before);
}

TEST(EditorBotPanelBars, MovesLeftFillEveryValueBetweenTheFewestAndTheMostOrShareBarsPastTheLimit)
{
    const std::vector<std::pair<int, int>> counts = {{2, 3}, {5, 1}, {6, 4}};
    // The values 2 to 6 make five bars, well within 24. No count is given for 3 and 4, so their
    // bars hold 0.
    const auto each = MovesLeftBars(counts, 24);
    ASSERT_EQ(each.size(), 5u);
    EXPECT_EQ(each[0].Label, "2");
    EXPECT_EQ(each[4].Label, "6");
    EXPECT_EQ((std::vector<int>{each[0].Count, each[1].Count, each[2].Count, each[3].Count,
                                each[4].Count}),
              (std::vector<int>{3, 0, 0, 1, 4}));
    // Five values in two bars take three values a bar. The first holds the 3 counted at 2, the
    // second 1 + 4 = 5, and its label runs to 7 though the largest value is 6.
    const auto shared = MovesLeftBars(counts, 2);
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0].Label, "2-4");
    EXPECT_EQ(shared[0].Count, 3);
    EXPECT_EQ(shared[1].Label, "5-7");
    EXPECT_EQ(shared[1].Count, 5);
    EXPECT_TRUE(MovesLeftBars({}, 24).empty());
}

} // namespace
} // namespace Quillaby
