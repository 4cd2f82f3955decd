/*
 * Drives the selection of tiles with a simulated finger and checks what the chain, its line, its
 * sounds and its booster ghost look like on the way, and what a release leaves behind. Cells are
 * column first, then row, counted from the top left. A drag builds the chain in PlayerInputSystem;
 * the release either refuses it or clears its tiles, locks the input and puts an ApplyGravityData
 * event in the world. Gravity is held off by the fixture, so cleared cells stay empty and the
 * event can be read after the drag.
 */
#include "systems/PlayerInputSystem.h"

#include "CascadeProbe.h"
#include "board/Tile.h"
#include "core/BoosterType.h"
#include "core/components/BoosterData.h"
#include "core/components/PendingBoosterData.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/MatchHappenedEvent.h"
#include "game/GameScreen.h"
#include "platform/anim/Animator.h"
#include "platform/input/FrameInput.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "systems/GravitySystem.h"
#include "systems/LevelCreationSystem.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Quillaby
{
namespace
{

using namespace CascadeProbe;

// Five columns by three rows. With one colour everywhere, any path of neighbouring cells is a
// valid chain, so a test can choose its path by shape alone.
std::vector<std::string> AllOfOneColour()
{
    return {"c0 c0 c0 c0 c0", "c0 c0 c0 c0 c0", "c0 c0 c0 c0 c0"};
}

// Gravity is switched off so the release's events stay in the world to be read.
class PlayerInputSystemTest : public ::testing::Test
{
protected:
    // Can be called several times in one test, each time for a new board.
    void Start(const std::vector<std::string>& rows)
    {
        game.StartLevel(rows);
        game.System<GravitySystem>().Enabled = false;
        // Comes last, so that the sounds of starting the level do not count as those of a drag.
        game.ClearSounds();
    }

    PlayerInputSystem& Input() { return game.System<PlayerInputSystem>(); }

    // Matches the start of the name, as the pitch is part of it: "Connect" and "Connect+3" both
    // count.
    int ConnectSounds()
    {
        const auto names = game.SoundNames();
        return int(std::count_if(names.begin(), names.end(),
                                 [](const std::string& name)
                                 { return name.starts_with("Connect"); }));
    }

    // Only the tile's entity gets the component. The input system must therefore recognise a
    // booster by its data, whatever the tile looks like.
    void MakeBooster(Cell cell)
    {
        game.World().AddComponent(EntityAt(game, cell), BoosterData{BoosterType::Horizontal});
    }

    GameFixture game;
};

// The first step goes sideways and the last one down. Vertical is expected, so neither the first
// step nor the overall shape decides.
TEST_F(PlayerInputSystemTest, LShapedChainClearsWithTheDirectionOfItsLastStep)
{
    Start({"c1 c1 c2", "c3 c1 c2", "c2 c3 c3"});
    EventCounter<MatchHappenedEvent> moves(game);

    Finger(game, moves).Drag({{0, 0}, {1, 0}, {1, 1}});

    const auto gravity = FirstEvent<ApplyGravityData>(game);
    ASSERT_TRUE(gravity);
    EXPECT_EQ(gravity->MatchSize, 3);
    // The index is that of the last tile cleared, here the end of the chain. The booster tests
    // below show that it is not simply the last tile touched.
    EXPECT_EQ(gravity->MatchIndex, IndexOf(game, {1, 1}));
    EXPECT_EQ(gravity->MatchDirection, MoveDirection::Vertical);
    EXPECT_EQ(moves.Seen(), 1);
    for (Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{1, 1}})
    {
        // A cleared cell loses both its object and its entity; one without the other would leave
        // board and world out of step.
        EXPECT_EQ(ObjectAt(game, cell), nullptr);
        EXPECT_TRUE(EntityAt(game, cell).IsNull());
    }
    EXPECT_NE(ObjectAt(game, {2, 0}), nullptr);
    // A release that makes a move leaves the input locked, unlike the release of two tiles further
    // down.
    EXPECT_TRUE(Input().IsInputLocked());
    EXPECT_TRUE(Input().SelectedTiles().empty());
    EXPECT_TRUE(Input().LineSegments().empty());
    EXPECT_EQ(ConnectSounds(), 3);
}

// One step between two neighbouring cells and the direction it must set.
struct StepCase
{
    Cell From;
    Cell To;
    MoveDirection Expected;
};

// Adds the parameter to the ordinary fixture, so Start and Input work here as in the other tests.
class PlayerInputDirectionTest : public PlayerInputSystemTest,
                                 public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(PlayerInputDirectionTest, OneStepSetsTheDirection)
{
    Start(AllOfOneColour());

    // Two tiles are too few to clear anything, yet the direction of the step can still be read
    // after the release. All cases start at (2, 1), which has a neighbour on each of its eight
    // sides.
    game.DragAcross({GetParam().From, GetParam().To});

    EXPECT_EQ(Input().LastMoveDirection(), GetParam().Expected);
}

// Only the horizontal sense of a diagonal step counts.
INSTANTIATE_TEST_SUITE_P(Steps, PlayerInputDirectionTest,
                         ::testing::Values(StepCase{{2, 1}, {3, 1}, MoveDirection::Horizontal},
                                           StepCase{{2, 1}, {1, 1}, MoveDirection::Horizontal},
                                           StepCase{{2, 1}, {2, 0}, MoveDirection::Vertical},
                                           StepCase{{2, 1}, {2, 2}, MoveDirection::Vertical},
                                           StepCase{{2, 1}, {3, 0}, MoveDirection::DiagonalLeft},
                                           StepCase{{2, 1}, {3, 2}, MoveDirection::DiagonalLeft},
                                           StepCase{{2, 1}, {1, 0}, MoveDirection::DiagonalRight},
                                           StepCase{{2, 1}, {1, 2}, MoveDirection::DiagonalRight}));

TEST_F(PlayerInputSystemTest, SteppingBackTakesTheLastTileOffAndItCanBeAddedAgain)
{
    Start(AllOfOneColour());
    const Cell a{0, 0};
    const Cell b{1, 0};
    const Cell c{2, 0};
    Finger finger(game);

    // Going from the third tile to the second counts as a step back, because the second is the one
    // just before the end of the chain.
    finger.Press(a).MoveTo(b).MoveTo(c).MoveTo(b);
    EXPECT_EQ(Input().SelectedTiles().size(), 2u);
    EXPECT_EQ(Input().LineSegments().size(), 1u);
    EXPECT_EQ(Input().LastMoveDirection(), MoveDirection::Horizontal);
    EXPECT_EQ(ConnectSounds(), 3) << "one a tile added, none for the step back";

    finger.MoveTo(c);
    ASSERT_EQ(Input().SelectedTiles().size(), 3u);
    // The same tile is back at the end, so taking it off left nothing behind that would bar it.
    EXPECT_EQ(Input().SelectedTiles().back(), ObjectAt(game, c));
    EXPECT_EQ(Input().LineSegments().size(), 2u);

    // Each move takes off one tile. The first tile stays, and a single tile has no line.
    finger.MoveTo(b).MoveTo(a);
    ASSERT_EQ(Input().SelectedTiles().size(), 1u);
    EXPECT_EQ(Input().SelectedTiles().front(), ObjectAt(game, a));
    EXPECT_TRUE(Input().LineSegments().empty());
}

// "Connect" climbs a semitone a tile and stays at the octave; a step back is
// silent, and the next tile added sounds the pitch of its place in the chain.
TEST_F(PlayerInputSystemTest, ConnectRisesWithTheChainUpToAnOctave)
{
    Start({"c0 c0 c0 c0 c0", "c0 c0 c0 c0 c0", "c0 c0 c0 c0 c0", "c0 c0 c0 c0 c0"});
    std::vector<Cell> snake;
    // Even rows run left to right and odd rows right to left, so each cell touches the one before:
    // after (4, 0) comes (4, 1), directly below. The 20 cells make one unbroken chain.
    for (int y = 0; y < 4; ++y)
        for (int i = 0; i < 5; ++i)
            snake.push_back({y % 2 == 0 ? i : 4 - i, y});
    Finger finger(game);
    finger.Press(snake.front());
    for (std::size_t i = 1; i < snake.size(); ++i)
        finger.MoveTo(snake[i]);
    ASSERT_EQ(Input().SelectedTiles().size(), 20u);
    // The chain ends at index 19. Moving to 18 takes 19 off and moving to 17 takes 18 off, which
    // leaves 18 tiles.
    finger.MoveTo(snake[18]).MoveTo(snake[17]);
    ASSERT_EQ(Input().SelectedTiles().size(), 18u);

    const std::vector<std::string> sounds = game.SoundNames();
    ASSERT_EQ(sounds.size(), 20u) << "none for the two steps back";
    const struct
    {
        int Tiles;
        const char* Sound;
    } steps[] = {{1, "Connect"},     {2, "Connect+1"},   {3, "Connect+2"},   {4, "Connect+3"},
                 {5, "Connect+4"},   {6, "Connect+5"},   {7, "Connect+6"},   {8, "Connect+7"},
                 {9, "Connect+8"},   {10, "Connect+9"},  {11, "Connect+10"}, {12, "Connect+11"},
                 {13, "Connect+12"}, {14, "Connect+12"}, {20, "Connect+12"}};
    // Places are counted from 1 and the sounds from 0. Place 1 has no suffix, place 13 reaches
    // +12, and from place 14 on the pitch stays there.
    for (const auto& step : steps)
        EXPECT_EQ(sounds[std::size_t(step.Tiles - 1)], step.Sound) << step.Tiles << " tiles";
    // Ends the first chain, so the second board starts with no drag open.
    finger.ReleaseOffBoard();

    Start(AllOfOneColour());
    // Three tiles, one step back to two, then another tile: it is the third again, so "Connect+2"
    // sounds a second time instead of "Connect+3".
    finger.Press({0, 0}).MoveTo({1, 0}).MoveTo({2, 0}).MoveTo({1, 0}).MoveTo({1, 1});
    EXPECT_EQ(game.SoundNames(),
              (std::vector<std::string>{"Connect", "Connect+1", "Connect+2", "Connect+2"}));
}

TEST_F(PlayerInputSystemTest, TilesThatCannotExtendTheChainAreIgnored)
{
    Start({"c0 c0 c1 c0", "c0 c0 c0 c0"});
    Finger finger(game);
    // The chain goes round a square, so its end at (0, 1) touches both (0, 0) and (1, 0). Distance
    // and colour would allow them; only their place in the chain rules them out.
    finger.Press({0, 0}).MoveTo({1, 0}).MoveTo({1, 1}).MoveTo({0, 1});

    // In the chain but not the one before the last, another colour, too far.
    for (Cell ignored : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{3, 1}})
    {
        finger.MoveTo(ignored);
        EXPECT_EQ(Input().SelectedTiles().size(), 4u);
        EXPECT_EQ(Input().LineSegments().size(), 3u);
    }
    EXPECT_EQ(Input().SelectedTiles().back(), ObjectAt(game, {0, 1}));
}

// A fast finger can skip tiles between two reported positions, and a frame can carry several
// positions. Both the tiles in between and the order of the reports must count.
TEST_F(PlayerInputSystemTest, ASwipeAcrossManyTilesInOneFrameConsidersEachInOrder)
{
    const struct
    {
        std::vector<std::string> Rows;
        // The positions reported in the one frame after the press on (0, 0).
        std::vector<Cell> Path;
        // The tiles expected in the chain afterwards, in order, starting with the pressed one.
        std::vector<Cell> Chain;
        // Every tile added plays a "Connect"; a step back plays none.
        int Connects;
    } cases[] = {
        {{"c0 c0 c0 c0 c0 c0 c0 c1", "c1 c1 c1 c1 c1 c1 c1 c1"},
         {{7, 0}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
         7},
        // Another colour on the way ends the chain: the tiles beyond it are no neighbours.
        {{"c0 c0 c0 c2 c0 c0 c0 c0", "c1 c1 c1 c1 c1 c1 c1 c1"},
         {{7, 0}},
         {{0, 0}, {1, 0}, {2, 0}},
         3},
        // A bend inside the frame: every reported position counts, not only the last.
        {{"c0 c0 c0 c1", "c1 c1 c0 c1", "c1 c1 c0 c0"},
         {{2, 0}, {2, 2}, {3, 2}},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}},
         6},
        // A step back inside the frame takes the tile off again.
        {{"c0 c0 c0 c1", "c1 c1 c1 c1"}, {{2, 0}, {1, 0}}, {{0, 0}, {1, 0}}, 3},
    };
    for (const auto& c : cases)
    {
        Start(c.Rows);
        Finger(game).Press({0, 0});
        // The moves go straight into the input queue, so that all of them wait there for the
        // single frame stepped below.
        auto& queue = game.Scene().GetServices().Get<Platform::Input::FrameInput>().Queue();
        for (const Cell cell : c.Path)
        {
            const Platform::Vector2 at = game.CellScreenPosition(cell);
            queue.Push(Platform::Input::InputEvent::PointerMove(at.X, at.Y));
        }
        game.StepFrames(1);

        std::vector<Platform::GameObject*> expected;
        for (const Cell cell : c.Chain)
            expected.push_back(ObjectAt(game, cell));
        // Compares objects and order, not just the length. In the first case one jump to (7, 0)
        // must add columns 1 to 6 and refuse the last tile for its colour.
        EXPECT_EQ(Input().SelectedTiles(), expected) << c.Rows[0];
        // A chain has one segment fewer than it has tiles. The list always holds the pressed tile,
        // so the subtraction cannot wrap below zero.
        EXPECT_EQ(Input().LineSegments().size(), expected.size() - 1) << c.Rows[0];
        // In the last case the step back leaves two tiles but three sounds, so the sounds cannot
        // be derived from the final length.
        EXPECT_EQ(ConnectSounds(), c.Connects) << c.Rows[0];
        // Closes the drag before the next case starts its own board.
        Finger(game).ReleaseOffBoard();
    }
}

TEST_F(PlayerInputSystemTest, AChainLongEnoughForABoosterShowsItFaintlyAtItsEnd)
{
    Start({"c0 c0 c0 c0 c0 c0 c0 c0 c0 c0", "c0 c0 c0 c0 c0 c0 c0 c0 c0 c0"});
    const auto& config = *game.Screen().GameConfig;
    // The columns used below rest on these two numbers: seven tiles in the row end at column 6,
    // nine at column 8. The assertions stop the test if the configuration moves.
    ASSERT_EQ(config.NumTilesNeededForRegularBooster, 7);
    ASSERT_EQ(config.NumTilesNeededForCrossBooster, 9);
    // True if the tile's booster object, or the named part of it, is visible and drawn with an
    // opacity below 1. A booster drawn in full does not count as a ghost.
    const auto shown = [this](Cell cell, const char* part)
    {
        const Platform::GameObject* booster =
            ObjectAt(game, cell)->GetComponent<Tile>()->BoosterObject();
        if (!booster->ActiveSelf())
            return false;
        // Without a name the booster object itself is examined. A name that is not found gives
        // null, which ends as false.
        const Platform::GameObject* arrows = part ? booster->Find(part) : booster;
        return arrows && arrows->ActiveSelf() &&
               arrows->GetComponent<Platform::Render::SpriteRenderer>()->Opacity < 1.0f;
    };
    Finger finger(game);
    finger.Press({0, 0});
    // Columns 0 to 5 are six tiles, one short of a booster.
    for (int x = 1; x < 6; ++x)
        finger.MoveTo({x, 0});
    EXPECT_EQ(Input().BoosterGhostTile(), nullptr);
    finger.MoveTo({6, 0});
    EXPECT_EQ(Input().BoosterGhostTile(), ObjectAt(game, {6, 0}));
    // The chain runs along the row, and only the horizontal arrows show.
    EXPECT_TRUE(shown({6, 0}, "horizontalArrows"));
    EXPECT_FALSE(shown({6, 0}, "verticalArrows"));

    // A step back below the threshold hides it; nine tiles show a cross.
    finger.MoveTo({5, 0});
    EXPECT_FALSE(shown({6, 0}, nullptr));
    EXPECT_EQ(Input().BoosterGhostTile(), nullptr);
    // Column 6 makes seven tiles again, 7 makes eight and 8 makes nine, where the cross begins.
    for (int x = 6; x < 9; ++x)
        finger.MoveTo({x, 0});
    EXPECT_TRUE(shown({8, 0}, "horizontalArrows"));
    EXPECT_TRUE(shown({8, 0}, "verticalArrows"));
    // The ghost belongs to the end of the chain alone, so the tile before it must have lost its
    // own.
    EXPECT_FALSE(shown({7, 0}, nullptr));

    // Let go off the board: the ghost goes with the chain.
    finger.ReleaseOffBoard();
    EXPECT_EQ(Input().BoosterGhostTile(), nullptr);
}

TEST_F(PlayerInputSystemTest, LineSegmentSpansTheStepFromItsStart)
{
    Start(AllOfOneColour());
    Finger finger(game);
    // A diagonal step has a part along both axes, so swapped axes or a wrong sign would show in
    // the checks below.
    finger.Press({1, 1}).MoveTo({2, 0});

    ASSERT_EQ(Input().LineSegments().size(), 1u);
    const auto& segment = Input().LineSegments().front()->GetTransform();
    const auto start = ObjectAt(game, {1, 1})->GetTransform().Position();
    const auto end = ObjectAt(game, {2, 0})->GetTransform().Position();
    const auto step = end - start;
    EXPECT_NEAR(segment.Position().X, start.X, 1e-4f);
    // The segment sits at the start of the step, not at its middle, and its length is carried by
    // the Y scale.
    EXPECT_NEAR(segment.Position().Y, start.Y, 1e-4f);
    EXPECT_NEAR(segment.LocalScale.X, 2.0f, 1e-4f);
    EXPECT_NEAR(segment.LocalScale.Y, 2.0f * std::hypot(step.X, step.Y), 1e-4f);
    // The local up axis (0, 1) turned by the rotation points along the step.
    const float radians = segment.Rotation() * 3.14159265f / 180.0f;
    const float length = std::hypot(step.X, step.Y);
    // Turning (0, 1) by an angle r gives (-sin r, cos r), hence the minus. A step straight up
    // would have r = 0 and point to (0, 1).
    EXPECT_NEAR(-std::sin(radians), step.X / length, 1e-4f);
    EXPECT_NEAR(std::cos(radians), step.Y / length, 1e-4f);
}

TEST_F(PlayerInputSystemTest, TheLineRunsOnFromTheLastTileToTheFinger)
{
    Start(AllOfOneColour());
    Finger(game).Press({1, 1}).MoveTo({2, 1});
    auto& queue = game.Scene().GetServices().Get<Platform::Input::FrameInput>().Queue();
    const Platform::Vector2 from = game.CellScreenPosition({2, 1});
    const Platform::Vector2 toward = game.CellScreenPosition({3, 0});
    // Less than half way to the next tile, so the finger has left the centre of (2, 1) without
    // adding (3, 0); the chain must still have two tiles.
    const Platform::Vector2 finger = from + (toward - from) * 0.4f;
    queue.Push(Platform::Input::InputEvent::PointerMove(finger.X, finger.Y));
    game.StepFrames(1);

    ASSERT_EQ(Input().SelectedTiles().size(), 2u);
    const Platform::GameObject* tail = Input().LineTail();
    ASSERT_NE(tail, nullptr);
    EXPECT_TRUE(tail->ActiveSelf());
    const auto start = ObjectAt(game, {2, 1})->GetTransform().Position();
    const auto* camera = Platform::Render::Camera::Main(game.Scene().GetServices());
    auto end = camera->ScreenToWorld(finger);
    // The finger has no depth of its own. Taking the tile's keeps both ends in one plane, so the
    // expected length is measured along the board.
    end.Z = start.Z;
    // The expected pose comes from SelectionLine itself, so this test is about which two points
    // the tail joins. The geometry of a segment is checked in the test above.
    const SelectionLine::Pose pose = SelectionLine::SegmentPose(start, end);
    EXPECT_NEAR(tail->GetTransform().Position().X, start.X, 1e-4f);
    EXPECT_NEAR(tail->GetTransform().Rotation(), pose.Rotation, 1e-3f);
    EXPECT_NEAR(tail->GetTransform().LocalScale.Y, pose.Scale.Y, 1e-4f);

    // Back on the last tile the line ends there; a release hides the tail.
    Finger(game).MoveTo({2, 1});
    EXPECT_FALSE(Input().LineTail()->ActiveSelf());
    // Shows the tail once more, so the check after the release starts from a visible one.
    queue.Push(Platform::Input::InputEvent::PointerMove(finger.X, finger.Y));
    game.StepFrames(1);
    EXPECT_TRUE(Input().LineTail()->ActiveSelf());
    Finger(game).Release({2, 1});
    EXPECT_FALSE(Input().LineTail()->ActiveSelf());
}

// A segment the chain gives up is hidden and taken again by the next step,
// so a line makes no object once as many segments have been shown.
TEST_F(PlayerInputSystemTest, TheLineReusesTheSegmentsItHid)
{
    Start(AllOfOneColour());
    Finger finger(game);
    finger.Press({0, 0}).MoveTo({1, 0}).MoveTo({2, 0}).MoveTo({3, 0});
    // A copy of the pointers, as the list itself shrinks when the chain steps back.
    const std::vector<Platform::GameObject*> shown = Input().LineSegments();
    ASSERT_EQ(shown.size(), 3u);
    // Counted while three segments exist. The later chain needs three again, never more, so the
    // number must not rise.
    const int objects = game.Scene().RootCount();

    finger.MoveTo({2, 0}).MoveTo({1, 0});
    ASSERT_EQ(Input().LineSegments().size(), 1u);
    EXPECT_FALSE(shown[1]->ActiveSelf());
    EXPECT_FALSE(shown[2]->ActiveSelf());
    // The new steps lead to other cells, so the reused segments have to be placed anew rather than
    // simply shown where they were.
    finger.MoveTo({1, 1}).MoveTo({2, 1});
    ASSERT_EQ(Input().LineSegments().size(), 3u);
    EXPECT_EQ(game.Scene().RootCount(), objects) << "no new object for the new steps";
    for (const Platform::GameObject* segment : Input().LineSegments())
    {
        EXPECT_TRUE(segment->ActiveSelf());
        // Each segment must be one of the first three objects. The count alone would miss one that
        // was destroyed and replaced.
        EXPECT_NE(std::find(shown.begin(), shown.end(), segment), shown.end());
    }

    finger.Release({2, 1});
    EXPECT_TRUE(Input().LineSegments().empty());
    for (const Platform::GameObject* segment : shown)
        EXPECT_FALSE(segment->ActiveSelf()) << "a release hides the whole line";
    EXPECT_EQ(game.Scene().RootCount(), objects);
}

// Every segment of a chain is tinted with the colour its tiles carry.
TEST_F(PlayerInputSystemTest, LineTakesTheColourOfItsChain)
{
    Start({"c0 c0 c0 c0", "c4 c4 c4 c4"});
    std::vector<Platform::Render::Color> chainColors;
    for (const int row : {0, 1})
    {
        SCOPED_TRACE(row);
        Finger finger(game);
        finger.Press({0, row}).MoveTo({1, row}).MoveTo({2, row});
        // Read while the tile is surely there and kept for the comparison of the two rows.
        chainColors.push_back(ObjectAt(game, {0, row})->GetComponent<Tile>()->ChainColor);
        ASSERT_EQ(Input().LineSegments().size(), 2u);
        for (const auto* segment : Input().LineSegments())
            EXPECT_EQ(segment->GetComponent<Platform::Render::SpriteRenderer>()->Tint,
                      chainColors.back());
        // Stepping back to two tiles before letting go makes the release clear nothing. The input
        // stays unlocked, and the second row can be dragged on the same board.
        finger.MoveTo({1, row}).Release({1, row});
    }
    // Without these two checks a single tint shared by all chains, or plain white on tiles and
    // line alike, would pass the loop above.
    EXPECT_NE(chainColors[0], chainColors[1]);
    EXPECT_NE(chainColors[0], Platform::Render::Color::White());
}

TEST_F(PlayerInputSystemTest, ReleasingTwoTilesCostsNothing)
{
    Start(AllOfOneColour());

    EventCounter<MatchHappenedEvent> moves(game);
    Finger(game, moves).Drag({{0, 0}, {1, 0}});
    // Two frames more, so that an event arriving late would still be counted.
    moves.StepFrames(2);

    EXPECT_EQ(Count<ApplyGravityData>(game), 0);
    EXPECT_EQ(moves.Seen(), 0);
    EXPECT_NE(ObjectAt(game, {0, 0}), nullptr);
    EXPECT_NE(ObjectAt(game, {1, 0}), nullptr);
    // Nothing falls after a refused release, so the player can go on at once.
    EXPECT_FALSE(Input().IsInputLocked());
    EXPECT_TRUE(Input().SelectedTiles().empty());
    EXPECT_TRUE(Input().LineSegments().empty());
    const auto names = game.SoundNames();
    // No match sound either: the refusal must not be heard as a clear.
    EXPECT_EQ(std::count(names.begin(), names.end(), "TileMatch"), 0);
}

TEST_F(PlayerInputSystemTest, AReleaseThatClearsNothingShakesItsTilesAndATapDoesNot)
{
    Start(AllOfOneColour());
    // The name of the tile's present animation state, looked up anew for each call.
    const auto state = [this](Cell cell)
    { return ObjectAt(game, cell)->GetComponent<Platform::Anim::Animator>()->CurrentState(); };

    Finger(game).Drag({{0, 0}, {1, 0}});
    // Both tiles of the chain shake, not only the one under the finger.
    EXPECT_EQ(state({0, 0}), PlayerInputSystem::Refused);
    EXPECT_EQ(state({1, 0}), PlayerInputSystem::Refused);
    // A tap is a chain of one tile. It clears nothing either, but is no attempt at a move and so
    // gets no shake.
    Finger(game).Tap({3, 1});
    EXPECT_EQ(state({3, 1}), PlayerInputSystem::Idle);
    // The shake is short and ends at rest.
    game.StepSeconds(0.5f);
    EXPECT_EQ(state({0, 0}), PlayerInputSystem::Idle);
}

TEST_F(PlayerInputSystemTest, InputIsIgnoredWhileLocked)
{
    Start(AllOfOneColour());
    Input().LockInput();

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});

    EXPECT_EQ(Count<ApplyGravityData>(game), 0);
    EXPECT_NE(ObjectAt(game, {0, 0}), nullptr);
    // Silence shows that the press itself was turned down, not just the release.
    EXPECT_EQ(ConnectSounds(), 0);
    EXPECT_FALSE(Input().IsDraggingInput());
}

TEST_F(PlayerInputSystemTest, ATapInOneFrameLeavesNoDragOpen)
{
    Start(AllOfOneColour());
    Finger finger(game);

    // The move after the tap has no press behind it. If the release had been missed, this move
    // would extend the chain to (1, 0).
    finger.Tap({0, 0}).MoveTo({1, 0});

    EXPECT_FALSE(Input().IsDraggingInput());
    EXPECT_TRUE(Input().SelectedTiles().empty());
    // A regular drag still works afterwards, so the tap has not left the input stuck. Its event is
    // the only one in the world.
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(Count<ApplyGravityData>(game), 1);
}

TEST_F(PlayerInputSystemTest, LeavingTheBoardMidChainKeepsTheChainUntilRelease)
{
    Start(AllOfOneColour());
    Finger finger(game);

    // Two tiles, then off the board with the finger still down: the chain neither ends nor
    // shrinks.
    finger.Press({0, 0}).MoveTo({1, 0}).MoveOffBoard();
    EXPECT_EQ(Input().SelectedTiles().size(), 2u);
    EXPECT_TRUE(Input().IsDraggingInput());

    // Coming back onto (2, 0), a neighbour of the last tile, extends the same chain to three. The
    // release then happens off the board and still plays it.
    finger.MoveTo({2, 0}).MoveOffBoard().ReleaseOffBoard();
    EXPECT_FALSE(Input().IsDraggingInput());
    const auto gravity = FirstEvent<ApplyGravityData>(game);
    ASSERT_TRUE(gravity);
    EXPECT_EQ(gravity->MatchSize, 3);
}

TEST_F(PlayerInputSystemTest, AnOpenPopupHoldsTheChainUntilItCloses)
{
    Start(AllOfOneColour());
    Finger finger(game);
    finger.Press({0, 0}).MoveTo({1, 0}).MoveTo({2, 0});
    auto& popups = game.Screen().CurrentPopups;
    // The input system needs only a list that is not empty, so the screen's own object serves as
    // the open popup.
    popups.push_back(game.Scene().Find(GameScreen::ObjectName)->Ref());

    finger.Release({2, 0});
    // The finger is up, but the system has not acted on it: the three tiles stay selected and
    // nothing is cleared.
    EXPECT_EQ(Input().SelectedTiles().size(), 3u);
    EXPECT_EQ(Count<ApplyGravityData>(game), 0);

    // The release was swallowed; the next touch ends the chain.
    popups.clear();
    // The press lands on the last tile of the held chain and adds nothing; the release then plays
    // the three tiles as usual.
    finger.Press({2, 0}).Release({2, 0});
    EXPECT_TRUE(Input().SelectedTiles().empty());
    EXPECT_EQ(Count<ApplyGravityData>(game), 1);
}

TEST_F(PlayerInputSystemTest, BoostersInAChainStayAndTheFirstIsArmed)
{
    Start(AllOfOneColour());
    MakeBooster({2, 0});

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});

    const auto gravity = FirstEvent<ApplyGravityData>(game);
    ASSERT_TRUE(gravity);
    // The booster counts towards the size although it is not cleared: four tiles go and one stays,
    // which makes 5.
    EXPECT_EQ(gravity->MatchSize, 5);
    EXPECT_EQ(gravity->MatchIndex, IndexOf(game, {4, 0}));
    EXPECT_TRUE(Input().IsBoosterExploding());
    for (int x : {0, 1, 3, 4})
        EXPECT_EQ(ObjectAt(game, {x, 0}), nullptr);
    ASSERT_NE(ObjectAt(game, {2, 0}), nullptr);
    // The first booster of the chain is armed by this component on its own entity.
    EXPECT_TRUE(game.World().HasComponent<PendingBoosterData>(EntityAt(game, {2, 0})));
    // With one booster there is none left to wait, and the armed one is not queued as well.
    EXPECT_FALSE(game.System<LevelCreationSystem>().GetPlay().HasQueuedBoosters());
}

TEST_F(PlayerInputSystemTest, LaterBoostersOfAChainWaitInOrder)
{
    Start(AllOfOneColour());
    for (int x : {0, 3, 4})
        MakeBooster({x, 0});
    // Taken before the drag, so that the checks compare with the entities as they were when the
    // chain began.
    const auto fourth = EntityAt(game, {3, 0});
    const auto fifth = EntityAt(game, {4, 0});

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});

    EXPECT_TRUE(game.World().HasComponent<PendingBoosterData>(EntityAt(game, {0, 0})));
    EXPECT_FALSE(game.World().HasComponent<PendingBoosterData>(fourth));
    // The first booster is armed at once; the other two wait in the order the finger reached them,
    // (3, 0) before (4, 0).
    EXPECT_EQ(game.System<LevelCreationSystem>().GetPlay().QueuedBoosters(),
              (std::vector{fourth, fifth}));
    const auto gravity = FirstEvent<ApplyGravityData>(game);
    ASSERT_TRUE(gravity);
    // The chain ends at (4, 0), but (3, 0) and (4, 0) are boosters and stay. The last tile really
    // cleared is at (2, 0).
    EXPECT_EQ(gravity->MatchIndex, IndexOf(game, {2, 0}));
}

TEST_F(PlayerInputSystemTest, AChainOfBoostersOnlyClearsNothing)
{
    Start(AllOfOneColour());
    for (int x : {2, 3, 4})
        MakeBooster({x, 1});

    game.DragAcross({{2, 1}, {3, 1}, {4, 1}});

    const auto gravity = FirstEvent<ApplyGravityData>(game);
    ASSERT_TRUE(gravity);
    EXPECT_EQ(gravity->MatchSize, 3);
    // No tile is cleared, so there is no last one and the index stays 0. The chain lies in the
    // second row, so 0 cannot be mistaken for one of its own cells.
    EXPECT_EQ(gravity->MatchIndex, 0);
    for (int x : {2, 3, 4})
        EXPECT_NE(ObjectAt(game, {x, 1}), nullptr);
    // Clearing nothing is not the same as a refused release here: the first booster still goes
    // off.
    EXPECT_TRUE(Input().IsBoosterExploding());
}

} // namespace
} // namespace Quillaby
