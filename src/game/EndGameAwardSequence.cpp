/*
 * Runs the award as a chain of scheduled steps followed by detonations. Begin schedules the first
 * PlaceBooster, which places one booster and schedules itself again until no moves are left to
 * award, then calls Advance. Each Advance arms one booster and raises a resolve event; the next
 * call comes from outside, until a call finds no booster and reports the end. Hurry turns the
 * remaining waits into one loop, and Stop ends the award without the report.
 */
#include "game/EndGameAwardSequence.h"

#include "board/BlastEffect.h"
#include "board/Play.h"
#include "board/TileUtils.h"
#include "core/BoosterType.h"
#include "core/GameplayConstants.h"
#include "core/components/BoosterData.h"
#include "core/components/PendingBoosterData.h"
#include "core/components/TileData.h"
#include "core/events/MatchHappenedEvent.h"
#include "core/events/ResolveBoostersData.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"
#include "platform/util/Random.h"
#include "sound/SoundPlayer.h"
#include "systems/LevelCreationSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

#include <algorithm>
#include <cassert>

namespace Quillaby
{

namespace Constants = GameplayConstants;
using Platform::Ecs::Entity;
using Platform::Ecs::World;

namespace
{

// The four line kinds, the first four values of BoosterType.
constexpr int AwardedKinds = 4;

// A colour tile without a booster: where an award may go.
bool IsEligible(const World& world, Entity entity, const Platform::GameObject* object)
{
    return !entity.IsNull() && object && world.Exists(entity) &&
           world.HasComponent<TileData>(entity) && !world.HasComponent<BoosterData>(entity);
}

} // namespace

// `stepOwner` is kept as a plain pointer and used by every later step, so it must outlive the
// award.
void EndGameAwardSequence::Begin(Platform::GameObject& stepOwner,
                                 Platform::SmallFunction<void()> over)
{
    owner = &stepOwner;
    onOver = std::move(over);
    playing = true;
    hurrying = false;
    movesToAward = -1;
    step = owner->GetServices().Get<Platform::Scheduler>().WaitSeconds(
        *owner, Constants::EndGameSequenceExplosionFrequency, [this] { PlaceBooster(); });
}

// With 2 moves left, the first call places a booster and waits, the second places the last and
// waits again, and the third skips the loop and starts the detonations. When hurrying, the loop
// places them all in one call.
void EndGameAwardSequence::PlaceBooster()
{
    if (movesToAward < 0)
        movesToAward = owner->GetServices().Get<Play>().MovesLeft();
    while (movesToAward > 0)
    {
        if (!PlaceBoosterOnRandomTile())
        {
            // No colour tile without a booster is left: the moves still to award are spent.
            movesToAward = 0;
            SetMovesLeft(0);
            break;
        }
        --movesToAward;
        if (!hurrying)
        {
            step = owner->GetServices().Get<Platform::Scheduler>().WaitSeconds(
                *owner, Constants::EndGameSequenceSpawnFrequency, [this] { PlaceBooster(); });
            return;
        }
    }
    // Boosters placed in one frame count as one move there.
    if (hurrying)
        SetMovesLeft(0);
    Advance();
}

bool EndGameAwardSequence::PlaceBoosterOnRandomTile()
{
    Platform::Services& services = owner->GetServices();
    World& world = services.Get<World>();
    LevelCreationSystem& board = world.GetSystem<LevelCreationSystem>();
    const auto eligible = [&world, &board](std::size_t i)
    { return IsEligible(world, board.TileEntities[i], board.TileGos[i]); };
    // Both lists are indexed by the same cell, so only the length they share is searched.
    const std::size_t cells = std::min(board.TileEntities.size(), board.TileGos.size());
    bool any = false;
    for (std::size_t i = 0; i < cells && !any; ++i)
        any = eligible(i);
    // The draw below repeats until it hits an eligible cell, so it would never end on a board
    // without one.
    if (!any)
        return false;
    auto& random = services.Get<Platform::Random>();
    std::size_t cell = 0;
    // Each rejected cell also uses up a random number, so another way of picking would change the
    // cells and kinds that follow from the same random state.
    do
        cell = std::size_t(random.Range(0, int(cells)));
    while (!eligible(cell));
    const auto kind = BoosterType(random.Range(0, AwardedKinds));
    Platform::GameObject& tile = *board.TileGos[cell];
    TileUtils::AddBoosterToTile(tile, kind, world);
    if (auto* blast = owner->GetScene().FindObjectOfType<BlastEffect>())
        blast->PlayCreation(tile);
    // The moves counter takes the award as a move in the next frame.
    world.CreateEntity(MatchHappenedEvent{});
    SoundPlayer::PlaySoundFx("AwardBoosterPop");
    return true;
}

// Through the moves system, so its banner shows the count too.
void EndGameAwardSequence::SetMovesLeft(int moves)
{
    owner->GetServices().Get<World>().GetSystem<UpdateRemainingMovesUiSystem>().Initialize(moves);
}

// Takes the first booster in list order and arms only that one, so each settle must lead to
// another call for the award to go on.
void EndGameAwardSequence::Advance()
{
    assert(owner && "the award advances once begun");
    World& world = owner->GetServices().Get<World>();
    const LevelCreationSystem& board = world.GetSystem<LevelCreationSystem>();
    const auto booster = std::find_if(board.TileEntities.begin(), board.TileEntities.end(),
                                      [&world](Entity entity) {
                                          return !entity.IsNull() && world.Exists(entity) &&
                                                 world.HasComponent<BoosterData>(entity);
                                      });
    if (booster == board.TileEntities.end())
    {
        // The award is ended before the callback, so IsPlaying() already answers false inside it.
        End();
        if (onOver)
            onOver();
        return;
    }
    // Armed here, it must not also wait in the last chain's queue: its blast
    // would spare it there and it would detonate twice.
    Play& play = owner->GetServices().Get<Play>();
    // Repeats until Unqueue answers false, since the same booster may be queued more than once.
    while (play.Unqueue(*booster))
    {
    }
    // The booster may already carry the mark, and it must not be added a second time.
    if (!world.HasComponent<PendingBoosterData>(*booster))
        world.AddComponent(*booster, PendingBoosterData{});
    world.CreateEntity(ResolveBoostersData{});
}

// Does nothing outside an award or on a second tap.
void EndGameAwardSequence::Hurry(std::function<bool()> going)
{
    if (!playing || hurrying)
        return;
    // Set before PlaceBooster runs below, which reads it to choose between looping and waiting.
    hurrying = true;
    Platform::Services& services = owner->GetServices();
    services.Get<Play>().SetHurrying(true);
    if (auto* engine = services.Find<Platform::Engine>())
        engine->FastForward(std::move(going));
    auto& scheduler = services.Get<Platform::Scheduler>();
    // No pending step means the placing is over and the detonations are under way, so there is
    // nothing left to bring forward.
    if (!scheduler.IsRunning(step))
        return;
    // The pending step must go first, or it would call PlaceBooster again later and arm a further
    // booster. If the first step was still waiting, the call below also reads the moves left.
    scheduler.Cancel(step);
    PlaceBooster();
}

void EndGameAwardSequence::Stop()
{
    // The owner is null when no award was ever begun, so Stop can be called at any time.
    if (owner)
        owner->GetServices().Get<Platform::Scheduler>().Cancel(step);
    End();
    movesToAward = 0;
}

// Shared by the normal end and Stop; it also takes back the hurrying state that Hurry gave the
// play.
void EndGameAwardSequence::End()
{
    playing = false;
    hurrying = false;
    if (owner)
        owner->GetServices().Get<Play>().SetHurrying(false);
}

} // namespace Quillaby
