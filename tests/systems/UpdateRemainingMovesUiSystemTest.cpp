/*
 * Plays small boards through a whole game and checks the move counter against the label the player
 * sees. Start loads a level with 12 moves; a test then drags a chain or creates match events
 * itself, runs frames, and compares the system's own number with the label's text.
 */
#include "systems/UpdateRemainingMovesUiSystem.h"

#include "core/events/MatchHappenedEvent.h"
#include "platform/gui/Label.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "systems/UpdateScoreSystem.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

class UpdateRemainingMovesUiSystemTest : public testing::Test
{
protected:
    // The goal of 99 tiles is far more than one short chain collects, so the level is still in
    // play when the count is read.
    void Start(std::vector<std::string> rows)
    {
        game.StartLevel(
            PlayLevel({std::move(rows), 12, R"({"Type": "CollectTiles", "Amount": 99})"}));
    }

    int Moves() { return game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(); }
    std::string Shown()
    {
        return game.Scene()
            .Find(UpdateRemainingMovesUiSystem::LabelPath)
            ->GetComponent<Platform::Gui::Label>()
            ->Text();
    }

    GameFixture game;
};

TEST_F(UpdateRemainingMovesUiSystemTest, TheLevelsMovesAreShownAndEachMoveTakesOne)
{
    Start(TopRowBoard());
    EXPECT_EQ(Moves(), 12);
    EXPECT_EQ(Shown(), "12");

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(Moves(), 11);
    EXPECT_EQ(Shown(), "11");
}

TEST_F(UpdateRemainingMovesUiSystemTest, ManyMatchEventsInOneFrameAreOneMove)
{
    Start(TopRowBoard());
    // Three events waiting for the same frame must cost one move: 12 becomes 11, not 9.
    game.World().CreateEntity(MatchHappenedEvent{});
    game.World().CreateEntity(MatchHappenedEvent{});
    game.World().CreateEntity(MatchHappenedEvent{});
    game.StepFrames(1);

    EXPECT_EQ(Moves(), 11);
    // An event left behind could be counted as another move in the next frame.
    EXPECT_TRUE(game.World().Query<MatchHappenedEvent>().IsEmpty());
}

TEST_F(UpdateRemainingMovesUiSystemTest, TheCountNeverGoesBelowZero)
{
    Start(TopRowBoard());
    game.System<UpdateRemainingMovesUiSystem>().Initialize(0);
    game.World().CreateEntity(MatchHappenedEvent{});
    game.StepFrames(1);

    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(UpdateRemainingMovesUiSystemTest, ABoostersBlastTakesNoMoveOfItsOwn)
{
    // c0+v gives the chain's third tile a booster, so the drag sets it off. A score above three
    // tiles' worth shows that the blast took more tiles, while the count still falls by one.
    Start({"c0 c0 c0+v c1 c2", "c1 c2 c3 c4 c5", "c2 c3 c4 c5 c1", "c3 c4 c5 c1 c2",
           "c4 c5 c1 c2 c3"});
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(Moves(), 11);
    EXPECT_GT(game.System<UpdateScoreSystem>().Score(),
              3 * game.App().GetConfiguration().DefaultTileScore)
        << "the booster went off";
}

} // namespace
} // namespace Quillaby
