/*
 * Checks how destroyed tiles become score, from the bare sum up to the text on screen and the
 * stars. Tiles reach the score as TileDestroyedEvent entities, made either by a real drag or by
 * hand, and are counted when a frame is stepped. The total is then read in several places that
 * must agree: the system, the game state and the score widget.
 */
#include "systems/UpdateScoreSystem.h"

#include "core/GameState.h"
#include "core/events/SlotDestroyedEvent.h"
#include "core/events/TileDestroyedEvent.h"
#include "game/GameScreen.h"
#include "game/ScoreWidget.h"
#include "game/StarWidget.h"
#include "platform/gui/Label.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace Quillaby
{
namespace
{

// Each test gets its own running level. The goal of 99 tiles is far beyond the 5 or 12 destroyed
// here, so it is not met halfway through a test.
class UpdateScoreSystemTest : public testing::Test
{
protected:
    UpdateScoreSystemTest()
    {
        game.StartLevel(
            PlayLevel({TopRowBoard(), 30, R"({"Type": "CollectTiles", "Amount": 99})"}));
    }

    int Score() { return game.System<UpdateScoreSystem>().Score(); }
    int TileScore() { return game.App().GetConfiguration().DefaultTileScore; }
    const std::string& ScoreText() { return game.Screen().GetScoreWidget()->ScoreText()->Text(); }

    GameFixture game;
};

TEST(UpdateScoreSystemScore, AddsTileScoresWithoutWrappingPastTheLargestScore)
{
    constexpr int most = std::numeric_limits<int>::max();
    const struct
    {
        // The last three rows reach the limit in different ways: 3 x most is too large as a
        // product, most - 5 + 10 only as a sum, and a score already at most must stay there.
        int Score, Tiles, TileScore, Expected;
    } cases[] = {
        {0, 3, 10, 30},          {100, 12, 10, 220},       {0, 3, most, most},
        {most - 5, 1, 10, most}, {most, 256, 10000, most},
    };
    for (const auto& [score, tiles, tileScore, expected] : cases)
        EXPECT_EQ(UpdateScoreSystem::AddTiles(score, tiles, tileScore), expected)
            << score << " + " << tiles << " x " << tileScore;
}

TEST_F(UpdateScoreSystemTest, AChainScoresEachColourTileInOneStep)
{
    // With a tile score of 0 the checks below would hold even if nothing were scored.
    ASSERT_GT(TileScore(), 0);
    std::vector<int> scores;
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    for (int frame = 0; frame < 60; ++frame)
    {
        game.StepFrames(1);
        // Records a score only when it differs from the last one, so counting tile by tile would
        // leave several entries. The first frame is recorded too, so the full sum must already be
        // there by then.
        if (scores.empty() || scores.back() != Score())
            scores.push_back(Score());
    }

    EXPECT_EQ(scores, (std::vector<int>{5 * TileScore()}));
    EXPECT_EQ(game.Screen().GetGameState()->Score, 5 * TileScore());
    EXPECT_EQ(ScoreText(), std::to_string(5 * TileScore()));
    EXPECT_TRUE(game.World().Query<TileDestroyedEvent>().IsEmpty()) << "the goals consumed them";
}

TEST_F(UpdateScoreSystemTest, TwelveTilesInOneFrameScoreTogetherAndSlotsScoreNothing)
{
    for (int i = 0; i < 12; ++i)
        game.World().CreateEntity(TileDestroyedEvent{ColorTileType::Color2, {}, {}});
    game.StepFrames(1);
    EXPECT_EQ(Score(), 12 * TileScore());

    // A destroyed slot must leave the total from the twelve tiles unchanged.
    game.World().CreateEntity(SlotDestroyedEvent{SlotType::Ice, {}, {}});
    game.StepFrames(1);
    EXPECT_EQ(Score(), 12 * TileScore());
    EXPECT_EQ(ScoreText(), std::to_string(12 * TileScore()));
}

TEST(UpdateScoreSystemStartTest, AStarAtThresholdZeroIsLitWhenTheLevelStarts)
{
    GameFixture game;
    LevelSketch level{TopRowBoard(), 30, R"({"Type": "CollectTiles", "Amount": 99})"};
    // A score of 0 already meets this threshold, so the star must light without any tile being
    // destroyed. The sound count of 1 shows that it is lit once and not again on later frames.
    level.Star1 = 0;
    game.StartLevel(PlayLevel(level));

    const ScoreWidget& widget = *game.Screen().GetScoreWidget();
    EXPECT_TRUE(widget.Star(0)->IsLit());
    EXPECT_FALSE(widget.Star(1)->IsLit());
    const auto sounds = game.SoundNames();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "StarProgressBar"), 1);
}

} // namespace
} // namespace Quillaby
