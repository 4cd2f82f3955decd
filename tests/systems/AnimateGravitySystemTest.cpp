/*
 * Checks how a gravity pass is animated and what is decided once the tiles have landed. The first
 * tests request gravity on a board with gaps and step time, watching positions, sounds, the input
 * lock and the finished event. The parameterised ones skip the fall: they set booster and input
 * flags, call EndOfFall directly and compare the lock, events and booster queue with the case's
 * expectations. Both lock the input by hand first, since no chain is played and an unlock could
 * not be seen otherwise.
 */
#include "systems/AnimateGravitySystem.h"

#include "CascadeProbe.h"
#include "core/BoosterType.h"
#include "core/components/BoosterData.h"
#include "core/components/GravityTag.h"
#include "core/components/PendingBoosterData.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/GravityFinishedEvent.h"
#include "core/events/ResolveBoostersData.h"
#include "platform/anim/Animator.h"
#include "systems/EndOfFallSystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace Quillaby
{
namespace
{

using namespace CascadeProbe;
using Platform::GameObject;
using Platform::Ecs::Entity;

int Occurrences(GameFixture& game, const std::string& sound)
{
    const auto names = game.SoundNames();
    return int(std::count(names.begin(), names.end(), sound));
}

// The cell must hold an object, as its pointer is used unchecked. Z is left out of the comparison.
bool AtItsCell(GameFixture& game, int index)
{
    const auto position = game.Board().TileGos[std::size_t(index)]->GetTransform().Position();
    const auto cell = game.Board().TilePositions[std::size_t(index)];
    return std::abs(position.X - cell.X) < 1e-3f && std::abs(position.Y - cell.Y) < 1e-3f;
}

class AnimateGravitySystemTest : public ::testing::Test
{
protected:
    PlayerInputSystem& Input() { return game.System<PlayerInputSystem>(); }

    // Three columns fall, two of them are refilled.
    void StartFallingBoard()
    {
        game.StartLevel({"c0 c1 grass", ". . c3", "c4 . ."});
        Input().LockInput();
        game.ClearSounds();
        // In column 0, c0 drops one row; in column 1, c1 drops two; in column 2, c3 drops one
        // under the grass, which lets no refill through.
        game.World().CreateEntity(ApplyGravityData{0, 0, MoveDirection::Vertical});
    }

    GameFixture game;
};

TEST_F(AnimateGravitySystemTest, ABatchFallsInTheFallTimeAndEndsOnce)
{
    StartFallingBoard();
    EventCounter<GravityFinishedEvent> finished(game);

    finished.StepFrames(1);
    EXPECT_EQ(Occurrences(game, "TileFalling"), 1);
    EXPECT_EQ(Count<GravityTag>(game), 0);
    const int refilled = IndexOf(game, {1, 0});
    EXPECT_FALSE(AtItsCell(game, refilled));

    // The two steps bracket the fall time: still falling after 0.25 s, landed after 0.35 s, each
    // plus the first frame.
    finished.StepSeconds(0.25f);
    EXPECT_FALSE(AtItsCell(game, refilled));
    EXPECT_TRUE(Input().IsInputLocked());
    EXPECT_EQ(finished.Seen(), 0);

    finished.StepSeconds(0.1f);
    for (int i = 0; i < game.Board().Width * game.Board().Height; ++i)
    {
        // Cell {2,1} stays empty below the grass, so not every cell has an object to check.
        if (game.Board().TileGos[std::size_t(i)])
        {
            EXPECT_TRUE(AtItsCell(game, i)) << "cell " << i;
        }
    }
    EXPECT_FALSE(Input().IsInputLocked());
    EXPECT_EQ(finished.Seen(), 1);
    EXPECT_EQ(Occurrences(game, "TileFalling"), 1);
    EXPECT_TRUE(ObjectAt(game, {2, 2}) != nullptr);
}

TEST_F(AnimateGravitySystemTest, ATileFiresFallingWhenItLands)
{
    StartFallingBoard();
    game.StepFrames(1);
    // After one frame the board already lists tiles at their destinations: {0,1} began empty and
    // now holds the c0 tile, still on its way down.
    const int landing = IndexOf(game, {0, 1});
    GameObject* tile = game.Board().TileGos[std::size_t(landing)];

    // The cap of 60 frames makes a tile that never lands fail the assertion below instead of
    // looping forever.
    for (int frame = 0; frame < 60 && !AtItsCell(game, landing); ++frame)
        game.StepFrames(1);

    ASSERT_TRUE(AtItsCell(game, landing));
    EXPECT_EQ(tile->GetComponent<Platform::Anim::Animator>()->CurrentState(),
              EndOfFallSystem::Falling);
}

// The first flags set up the board and the rest are expectations, so a case names only what
// differs from a locked board with nothing resolved.
struct EndOfFallCase
{
    std::string Name;
    bool ArmedBooster = false;
    bool Exploding = false;
    bool ChainResolving = false;
    bool QueuedBooster = false;
    // Expected:
    bool Unlocked = false;
    int Resolves = 0;
    bool QueuedBoosterArmed = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const EndOfFallCase& testCase, std::ostream* out)
{
    *out << testCase.Name;
}

class EndOfFallTest : public AnimateGravitySystemTest,
                      public ::testing::WithParamInterface<EndOfFallCase>
{
};

TEST_P(EndOfFallTest, DecidesWhatComesNext)
{
    const EndOfFallCase& step = GetParam();
    game.StartLevel({"c0 c1 c2", "c3 c4 c5"});
    auto& world = game.World();
    const Entity armed = EntityAt(game, {1, 1});
    const Entity queued = EntityAt(game, {2, 0});
    // Both tiles are boosters in every case, yet BoardAtRest still unlocks: only
    // PendingBoosterData arms one.
    world.AddComponent(armed, BoosterData{BoosterType::Vertical});
    world.AddComponent(queued, BoosterData{BoosterType::Horizontal});
    if (step.ArmedBooster)
        world.AddComponent(armed, PendingBoosterData{});
    if (step.QueuedBooster)
        game.System<LevelCreationSystem>().GetPlay().QueueBooster(queued);
    Input().SetBoosterExploding(step.Exploding);
    Input().SetBoosterChainResolving(step.ChainResolving);
    Input().LockInput();

    game.System<EndOfFallSystem>().EndOfFall();

    EXPECT_EQ(!Input().IsInputLocked(), step.Unlocked);
    EXPECT_EQ(Count<GravityFinishedEvent>(game), step.Unlocked ? 1 : 0);
    EXPECT_EQ(Count<ResolveBoostersData>(game), step.Resolves);
    EXPECT_EQ(world.HasComponent<PendingBoosterData>(queued), step.QueuedBoosterArmed);
    // The queue must be empty if nothing was queued or the queued booster got armed; while another
    // explodes, it must still be waiting.
    EXPECT_EQ(!game.System<LevelCreationSystem>().GetPlay().HasQueuedBoosters(),
              !step.QueuedBooster || step.QueuedBoosterArmed);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EndOfFallTest,
    ::testing::Values(
        EndOfFallCase{.Name = "BoardAtRest", .Unlocked = true},
        EndOfFallCase{.Name = "ArmedBoosterDetonates", .ArmedBooster = true, .Resolves = 1},
        EndOfFallCase{.Name = "ExplodingKeepsTheLock", .Exploding = true},
        EndOfFallCase{.Name = "ChainResolvingKeepsTheLock", .ChainResolving = true},
        // The queued booster is armed after the check, so it waits for the next fall.
        EndOfFallCase{.Name = "QueuedBoosterIsArmedForLater",
                      .QueuedBooster = true,
                      .Unlocked = true,
                      .QueuedBoosterArmed = true},
        EndOfFallCase{
            .Name = "QueuedBoosterWaitsWhileExploding", .Exploding = true, .QueuedBooster = true}),
    [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace Quillaby
