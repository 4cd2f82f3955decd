/*
 * Plays levels whose leftover moves turn into boosters after the win, and checks the timing, the
 * placing and the detonations of that award. The fixture's WinAndLog plays the winning chain, then
 * steps frame by frame and gathers sounds, popups, moves and armed boosters into an AwardLog,
 * which the tests compare with the expected course. A test can act in the middle of the award
 * through a callback run after every logged frame. The last test plays the same level twice, once
 * with a tap that skips the waits, and expects the same outcome.
 */
#include "core/GameState.h"
#include "core/ProgressKeys.h"
#include "core/components/BoosterData.h"
#include "core/components/PendingBoosterData.h"
#include "core/components/TileData.h"
#include "core/events/GravityFinishedEvent.h"
#include "game/GameScreen.h"
#include "game/WinPopup.h"
#include "platform/prefs/IPrefs.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Ecs::Entity;

// With no other goal, one chain of three Color1 wins the level, and all the moves that remain go
// to the award.
constexpr const char* ThreeColor1 = R"({"Type": "CollectTiles", "ColorTileType": 0, "Amount": 3})";
constexpr float Frame = 1.0f / 60.0f;
// A popup opens a frame or two after its step, as its resource loads.
constexpr float Slack = 4 * Frame;

LevelData AwardLevel(std::vector<std::string> rows, int moves)
{
    LevelSketch sketch{std::move(rows), moves, ThreeColor1};
    sketch.EndGameAward = true;
    return PlayLevel(sketch);
}

// What the award does, frame by frame, from the win check on.
struct AwardLog
{
    // Times are in seconds counted from the frame in which the win was seen; an empty one means it
    // never happened.
    std::optional<float> AwardPopup;
    std::vector<float> Pops;
    std::vector<int> MovesAfterPop;
    std::optional<float> FirstBlast;
    std::optional<float> SequenceEnd;
    std::optional<float> WinPopup;
    int Blasts = 0;
    // The boosters on the board and the one armed when the first detonation is asked for.
    std::vector<int> BoostersAtFirstArming;
    // Index into the board's tile list, -1 until a booster is armed.
    int FirstArmed = -1;
};

class EndGameAward : public testing::Test
{
protected:
    int Moves() { return game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(); }

    // Lists the indices of tiles that carry a booster, or with pending only those already asked to
    // detonate. The scan follows the tile list, so the result is sorted and its front is the first
    // in board order.
    std::vector<int> BoosterCells(bool pending = false)
    {
        std::vector<int> cells;
        const auto& tiles = game.Board().TileEntities;
        for (std::size_t i = 0; i < tiles.size(); ++i)
        {
            const Entity tile = tiles[i];
            if (!tile.IsNull() && game.World().Exists(tile) &&
                game.World().HasComponent<BoosterData>(tile) &&
                (!pending || game.World().HasComponent<PendingBoosterData>(tile)))
                cells.push_back(int(i));
        }
        return cells;
    }

    // Plays the winning chain (the top row's first three by default) and logs
    // until the win popup is open.
    AwardLog WinAndLog(const std::function<void(float)>& eachFrame = {},
                       std::vector<BoardCell> chain = {{0, 0}, {1, 0}, {2, 0}})
    {
        game.DragAcross(chain);
        // Waits up to two seconds for the win check, as the chain has to play out first. The popup
        // list is then cleared, so the log holds only what opens after the win.
        for (int frame = 0; frame < 120 && !game.Screen().PlayerWon(); ++frame)
            game.StepFrames(1);
        EXPECT_TRUE(game.Screen().PlayerWon());
        game.ClearOpenedPopups();
        AwardLog log;
        bool wasPlaying = false;
        bool popped = false;
        // The limit of 40 seconds ends the loop when no win popup comes; WinPopup then stays empty
        // and the tests fail on it.
        for (int frame = 1; frame < 60 * 40 && !log.WinPopup; ++frame)
        {
            // Cleared before each step, so a sound is counted in one frame only.
            game.ClearSounds();
            game.StepFrames(1);
            const float t = float(frame) * Frame;
            // Runs before the sounds are read, so what the callback sets off is logged under the
            // same time.
            if (eachFrame)
                eachFrame(t);
            for (const std::string& sound : game.SoundNames())
            {
                if (sound == "AwardBoosterPop")
                    log.Pops.push_back(t);
                if (sound == "Booster")
                {
                    ++log.Blasts;
                    log.FirstBlast = log.FirstBlast.value_or(t);
                }
            }
            // The counter takes the award's move in the frame after the pop.
            if (popped)
                log.MovesAfterPop.push_back(Moves());
            // Set after the counter was read above, which delays the reading by one frame. The
            // float comparison is exact because the stored time is this very t.
            popped = !log.Pops.empty() && log.Pops.back() == t;
            // Only the first frame with an armed booster is taken; later ones would show a board
            // where some have gone off.
            if (log.FirstArmed < 0 && !BoosterCells(true).empty())
            {
                log.BoostersAtFirstArming = BoosterCells();
                log.FirstArmed = BoosterCells(true).front();
            }
            const bool playing = game.Screen().IsPlayingEndGameSequence();
            // The end is the change from playing to not playing, so the frames before the sequence
            // starts do not count as its end.
            if (wasPlaying && !playing)
                log.SequenceEnd = t;
            wasPlaying = playing;
            for (const auto& popup : game.OpenedPopups())
            {
                if (popup.Name == "EndGameAwardPopup")
                    log.AwardPopup = log.AwardPopup.value_or(t);
                if (popup.Name == "WinPopup")
                    log.WinPopup = t;
            }
        }
        return log;
    }

    GameFixture game;
};

TEST_F(EndGameAward, ThreeMovesLeftBecomeThreeTimedBoostersThatAllDetonateBeforeTheWin)
{
    // Four moves less the winning chain leave three for the award.
    game.StartLevel(AwardLevel(TopRowBoard(), 4));
    const AwardLog log = WinAndLog();
    const int score = game.Screen().GetGameState()->Score;

    ASSERT_TRUE(log.AwardPopup);
    EXPECT_NEAR(*log.AwardPopup, 0.5f, Slack);
    ASSERT_EQ(log.Pops.size(), 3u);
    // The pops come one second apart, and the first blast follows one second after the last pop.
    EXPECT_NEAR(log.Pops[0], 2.5f, Slack);
    EXPECT_NEAR(log.Pops[1], 3.5f, Slack);
    EXPECT_NEAR(log.Pops[2], 4.5f, Slack);
    EXPECT_EQ(log.MovesAfterPop, (std::vector<int>{2, 1, 0}));
    ASSERT_TRUE(log.FirstBlast);
    EXPECT_NEAR(*log.FirstBlast, 5.5f, Slack);
    EXPECT_EQ(log.Blasts, 3);
    ASSERT_TRUE(log.SequenceEnd && log.WinPopup);
    EXPECT_NEAR(*log.WinPopup - *log.SequenceEnd, 0.5f, Slack);
    EXPECT_TRUE(BoosterCells().empty()) << "every booster went off";
    // The chain of three alone brings 30 points, so anything above it comes from the blasts.
    EXPECT_GT(score, 30) << "the blasts scored";
    EXPECT_EQ(game.OpenedPopups().back().Texts.at(2), std::to_string(score));
}

// Cake, blockers and a hole leave seven colour tiles for nineteen moves; a
// booster already stands on (0, 1).
TEST_F(EndGameAward, BoostersGoOnlyOnColourTilesAndThePlacingEndsWhenNoneIsLeft)
{
    // Cells count row by row, four to a row: the booster on (0, 1) is cell 4, and grass, cake,
    // hole and wood are cells 3, 5, 6 and 9. The top row's chain is refilled before the placing,
    // so cells 0 to 2 take boosters as well.
    game.StartLevel(AwardLevel({"c0 c0 c0 grass", "c3+v cake hole c2", "c3 wood c4 c5"}, 20));
    std::vector<int> placed;
    std::vector<int> kinds;
    bool checked = false;
    const AwardLog log = WinAndLog(
        [&](float)
        {
            // The first armed booster marks the end of the placing, so this single look sees every
            // booster while none has gone yet.
            if (checked || BoosterCells(true).empty())
                return;
            checked = true;
            for (const int cell : BoosterCells())
            {
                const Entity tile = game.Board().TileEntities[std::size_t(cell)];
                placed.push_back(cell);
                EXPECT_TRUE(game.World().HasComponent<TileData>(tile)) << "cell " << cell;
                kinds.push_back(int(game.World().GetComponent<BoosterData>(tile).Type));
            }
        });

    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<int>{0, 1, 2, 4, 7, 8, 10, 11}));
    EXPECT_EQ(log.Pops.size(), 7u) << "one per colour tile without a booster";
    // Compares by the order of the enum, in which the line boosters come no later than
    // DiagonalRight.
    for (const int kind : kinds)
        EXPECT_LE(kind, int(BoosterType::DiagonalRight)) << "a line booster";
    EXPECT_EQ(Moves(), 0) << "the moves not awarded are spent";
    EXPECT_EQ(log.FirstArmed, log.BoostersAtFirstArming.front()) << "board order";
    // Seven placed boosters and the one that stood there before make eight blasts.
    EXPECT_EQ(log.Blasts, 8) << "the earlier booster too, each once";
    EXPECT_TRUE(BoosterCells().empty()) << "every booster went off";
    EXPECT_TRUE(log.WinPopup);
}

// The last chain's queue still holds the booster on (0, 0), which the award
// arms first; the one move left goes to the right column.
TEST_F(EndGameAward, ABoosterStillQueuedByTheLastChainDetonatesOnce)
{
    // Two moves less the chain leave one, so one booster is placed. Only the refilled right column
    // has colour tiles without a booster.
    game.StartLevel(
        AwardLevel({"c3+v grass grass c0", "wood wood wood c0", "wood wood wood c0"}, 2));
    bool queued = false;
    const AwardLog log = WinAndLog(
        [&](float)
        {
            if (queued)
                return;
            queued = true;
            const Entity booster = game.Board().TileEntities[0];
            // Queued in the first frame after the win, well before the award arms anything.
            game.System<LevelCreationSystem>().GetPlay().QueueBooster(booster);
        },
        {{3, 0}, {3, 1}, {3, 2}});

    EXPECT_EQ(log.Pops.size(), 1u);
    // One blast for the queued booster and one for the placed one; a third would mean the first
    // went off twice.
    EXPECT_EQ(log.Blasts, 2);
    EXPECT_TRUE(log.WinPopup);
}

// A drag during the award is a tap that skips its waits, never a chain.
TEST_F(EndGameAward, NoSwipeIsTakenWhileItPlays)
{
    game.StartLevel(AwardLevel(TopRowBoard(), 4));
    std::vector<std::string> soundsOfTheDrag;
    bool dragged = false;
    const AwardLog log = WinAndLog(
        [&](float t)
        {
            // One second in, the award popup has opened and the first pop is still about a second
            // and a half away.
            if (dragged || t < 1.0f)
                return;
            dragged = true;
            // Drops what this frame has already played, so the list holds the sounds of the drag
            // alone.
            game.ClearSounds();
            game.DragAcross({{2, 1}, {1, 2}, {0, 3}});
            soundsOfTheDrag = game.SoundNames();
        });
    ASSERT_TRUE(dragged);
    EXPECT_EQ(std::count_if(soundsOfTheDrag.begin(), soundsOfTheDrag.end(),
                            [](const std::string& name) { return name.starts_with("Connect"); }),
              0);
    EXPECT_EQ(std::count(soundsOfTheDrag.begin(), soundsOfTheDrag.end(), "AwardBoosterPop"), 3)
        << "the press skipped the placing waits";
    EXPECT_EQ(Moves(), 0);
    EXPECT_TRUE(log.WinPopup);
}

// What has to match between a played and a skipped award.
struct Outcome
{
    std::vector<std::string> Board;
    int Score = 0;
    int Stars = 0;
};

// Plays one award in a fixture of its own, so the two runs share no board, score or stored stars.
// Six moves less the chain leave five boosters to place.
Outcome PlayAward(bool skip)
{
    GameFixture game;
    game.StartLevel(AwardLevel(TopRowBoard(), 6));
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    for (int frame = 0; frame < 120 && !game.Screen().IsPlayingEndGameSequence(); ++frame)
        game.StepFrames(1);
    EXPECT_TRUE(game.Screen().IsPlayingEndGameSequence());
    // By the timing test above, the first booster is down by now and the second is not, so the tap
    // lands in the middle of the placing.
    game.StepSeconds(2.7f);
    if (skip)
    {
        game.TapAt(game.CellScreenPosition({4, 4}));
        // Checked without stepping a frame: the tap itself has to finish the placing, the blasts
        // and the opening of the win popup.
        EXPECT_FALSE(game.Screen().IsPlayingEndGameSequence()) << "over with the tap";
        EXPECT_TRUE(game.Screen().TopPopup() && game.Screen().TopPopup()->GetComponent<WinPopup>());
    }
    EXPECT_TRUE(game.Settle(skip ? 6.0f : 20.0f));
    Outcome outcome;
    for (const Entity tile : game.Board().TileEntities)
    {
        // A cell becomes "." without a tile, the colour's number for a colour tile and "x" for
        // anything else, so a differing cell shows up readably.
        const auto& world = game.World();
        outcome.Board.push_back(!world.Exists(tile) ? "."
                                : world.HasComponent<TileData>(tile)
                                    ? std::to_string(int(world.GetComponent<TileData>(tile).Type))
                                    : "x");
    }
    outcome.Score = game.Screen().GetGameState()->Score;
    outcome.Stars = game.Prefs().GetInt(ProgressKeys::LevelStars(1));
    EXPECT_FALSE(game.Screen().IsPlayingEndGameSequence());
    EXPECT_FALSE(game.Board().GetPlay().IsHurrying())
        << "later blasts wait for their gravity again";
    EXPECT_EQ(game.Screen().TopPopup() ? game.Screen().TopPopup()->ClassName() : "",
              std::string("WinPopup"));
    return outcome;
}

// The boards can only match if both fixtures fill and refill them alike, so skipping must not
// change which tiles and boosters are drawn.
TEST(EndGameAwardSkip, ATapSkipsTheWaitsAndEndsAsWithoutIt)
{
    const Outcome played = PlayAward(false);
    const Outcome skipped = PlayAward(true);
    EXPECT_EQ(skipped.Board, played.Board);
    EXPECT_EQ(skipped.Score, played.Score);
    EXPECT_EQ(skipped.Stars, played.Stars);
    // Keeps the comparison from passing on two runs in which no blast scored.
    EXPECT_GT(played.Score, 30);
}

} // namespace
} // namespace Quillaby
