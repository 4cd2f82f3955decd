#include "systems/EndOfFallSystem.h"

#include "CascadeProbe.h"
#include "app/GameApp.h"
#include "board/Play.h"
#include "core/components/CollectibleData.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/GravityFinishedEvent.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tweener.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using namespace CascadeProbe;
using Platform::GameObject;

Play& PlayOf(GameFixture& game)
{
    return game.System<LevelCreationSystem>().GetPlay();
}

int CollectiblesOnBoard(GameFixture& game)
{
    int count = 0;
    for (const Platform::Ecs::Entity entity : game.Board().TileEntities)
        count += game.World().HasComponent<CollectibleData>(entity) ? 1 : 0;
    return count;
}

bool EveryPictureInItsCell(GameFixture& game)
{
    const auto& board = game.Board();
    for (std::size_t i = 0; i < board.TileGos.size(); ++i)
    {
        if (!board.TileGos[i])
            continue;
        const auto position = board.TileGos[i]->GetTransform().Position();
        if (std::abs(position.X - board.TilePositions[i].X) > 1e-3f ||
            std::abs(position.Y - board.TilePositions[i].Y) > 1e-3f)
            return false;
    }
    return true;
}

// Stops every tile picture where it is, as a fall whose pictures are gone.
void FreezeTilePictures(GameFixture& game)
{
    auto& tweener = game.Scene().GetServices().Get<Platform::Tweener>();
    for (GameObject* object : game.Board().TileGos)
    {
        if (object)
            tweener.Kill(*object);
    }
}

struct CakeDrop
{
    int EndFrame = -1;
    bool Collected = false;
    bool Unlocked = false;
    bool InItsCell = false;
    bool BusyWhileFalling = true;
};

// The cake above a chain falls to the bottom row when the chain clears, is
// collected there and the board refills: two falls, one turn.
CakeDrop DropTheCake(bool picturesMove)
{
    GameFixture game;
    game.StartLevel({"cake c1 c2", "c0 c0 c0"});
    EventCounter<GravityFinishedEvent> finished(game);
    game.DragAcross({{0, 1}, {1, 1}, {2, 1}});
    CakeDrop drop;
    for (int frame = 0; frame < 300 && finished.Seen() == 0; ++frame)
    {
        if (!picturesMove)
            FreezeTilePictures(game);
        drop.BusyWhileFalling = drop.BusyWhileFalling && game.App().GetEngine().IsBusy();
        finished.StepFrames(1);
        drop.EndFrame = frame;
    }
    drop.Collected = CollectiblesOnBoard(game) == 0;
    drop.Unlocked = !PlayOf(game).IsInputLocked();
    drop.InItsCell = EveryPictureInItsCell(game);
    return drop;
}

// The rules time the fall: a picture that stops moving (its tween killed)
// neither keeps a collectible from being collected nor ends the turn early.
TEST(FallClockTurnTest, TheTurnEndsWhenTheRulesSayWhetherOrNotThePicturesMove)
{
    const CakeDrop shown = DropTheCake(true);
    const CakeDrop frozen = DropTheCake(false);

    EXPECT_TRUE(shown.Collected);
    EXPECT_TRUE(shown.Unlocked);
    EXPECT_TRUE(shown.InItsCell);
    EXPECT_TRUE(frozen.Collected);
    EXPECT_TRUE(frozen.Unlocked);
    EXPECT_TRUE(frozen.BusyWhileFalling) << "the game keeps stepping while no picture moves";
    EXPECT_LT(shown.EndFrame, 299);
    EXPECT_EQ(frozen.EndFrame, shown.EndFrame);
}

// Notes, each frame, whether the turn is running as the frame's behaviours,
// its timed steps and its end see it.
class TurnWatcher : public Platform::Behaviour
{
public:
    struct Frame
    {
        bool InBehaviours = false;
        bool InTimedSteps = false;
        bool AtEnd = false;
    };

    TurnWatcher(Play& play, std::vector<Frame>& frames) : play(play), frames(frames) {}

protected:
    void Update(float) override
    {
        frames.push_back({play.IsInputLocked(), false, false});
        GetServices().Get<Platform::Scheduler>().WaitEndOfFrame(
            GetGameObject(), [this] { frames.back().InTimedSteps = play.IsInputLocked(); });
    }

private:
    Play& play;
    std::vector<Frame>& frames;
};

// Behaviours and timed steps that look at the board (the moves warning, the
// powerup buttons, the award) must see a fall end in the same frame, after
// themselves, as they saw it when the fall's end was a tween's completion.
TEST(EndOfFallSystemTest, AFallEndsInItsFrameAfterTheBehavioursAndTimedSteps)
{
    std::vector<TurnWatcher::Frame> frames;
    GameFixture game;
    // Rows of one colour above the chain: the board left is never dead, so
    // no shuffle ends the turn instead of the fall.
    game.StartLevel({"c0 c0 c0", "c0 c0 c0", "c3 c3 c3"});
    game.Scene().CreateObject("TurnWatcher").AddComponent<TurnWatcher>(PlayOf(game), frames);
    game.App().GetEngine().AddFrameEndHook(
        [&]
        {
            if (!frames.empty())
                frames.back().AtEnd = PlayOf(game).IsInputLocked();
        });
    game.DragAcross({{0, 2}, {1, 2}, {2, 2}});
    ASSERT_TRUE(game.Settle());

    std::size_t unlocked = 0;
    while (unlocked < frames.size() && (frames[unlocked].AtEnd || !frames[unlocked].InBehaviours))
        ++unlocked;
    ASSERT_LT(unlocked, frames.size()) << "the turn never ran and ended";
    EXPECT_TRUE(frames[unlocked].InBehaviours);
    EXPECT_TRUE(frames[unlocked].InTimedSteps);
    EXPECT_FALSE(frames[unlocked].AtEnd);
    ASSERT_LT(unlocked + 1, frames.size());
    EXPECT_FALSE(frames[unlocked + 1].InBehaviours);
}

} // namespace
} // namespace Quillaby
