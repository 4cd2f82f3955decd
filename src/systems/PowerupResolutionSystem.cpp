/*
 * Carries a powerup from its request event to the fall that follows its effect. OnUpdate turns a
 * request into an input lock and a waiting flag, then calls the derived ResolvePowerup in each
 * frame while the flag stands. The derived class finds its target with the pointer and Pick
 * helpers and ends through OnResolvedPowerup, which asks for gravity and releases the lock;
 * CancelPowerup releases it without an effect. Initialize has to run before the first update,
 * because the play and the board are reached through the level system it looks up. The static
 * checks read the state of the other powerup systems too.
 */
#include "systems/PowerupResolutionSystem.h"

#include "board/PowerupEffect.h"
#include "core/components/GravityTag.h"
#include "core/events/FillEmptySlotsData.h"
#include "core/events/ResolveBoostersData.h"
#include "core/events/ShuffleBoardData.h"
#include "platform/ecs/World.h"
#include "platform/input/FrameInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/GameSystems.h"
#include "systems/IGameScreen.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"
#include "systems/UiPointer.h"

#include <cassert>
#include <span>
#include <type_traits>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Ecs::Entity;

void PowerupResolutionSystem::Initialize()
{
    levelCreationSystem = &World().GetSystem<LevelCreationSystem>();
    play = &levelCreationSystem->GetPlay();
    gameScreen = scene.FindObjectOfType<IGameScreen>();
    mainCamera = Platform::Render::Camera::Main(scene.GetServices());
    powerupEffect = scene.FindObjectOfType<PowerupEffect>();
    isResolvingPowerup = false;
}

void PowerupResolutionSystem::OnGameRestarted()
{
    // The input lock is not touched here: CancelPowerup, which also comes through this method,
    // releases it itself.
    isResolvingPowerup = false;
    if (powerupEffect)
        powerupEffect->Clear();
}

bool PowerupResolutionSystem::CancelPowerup()
{
    if (!isResolvingPowerup)
        return false;
    // The call is virtual, so a derived powerup also drops what it has gathered, as the swap does
    // with its first tile.
    OnGameRestarted();
    if (play)
        play->UnlockInput();
    return true;
}

void PowerupResolutionSystem::OnUpdate()
{
    assert(levelCreationSystem && "a powerup system used before Initialize");
    query.ForEach<>(
        [this](Entity event)
        {
            // Queued rather than done at once, because destroying the entity here would change the
            // set the query is walking.
            PostUpdateCommands().DestroyEntity(event);
            play->LockInput();
            isResolvingPowerup = true;
        });
    // Stands outside the loop, so two requests in one frame still give one ResolvePowerup call.
    if (isResolvingPowerup)
        ResolvePowerup();
}

void PowerupResolutionSystem::OnResolvedPowerup()
{
    // No chain was matched, so the match fields carry zeros and a fixed direction. While this
    // entity exists MayStartPowerup answers false, which covers the time between the input opening
    // below and the start of the fall.
    const Entity gravity = World().CreateEntity(applyGravityArchetype);
    World().SetComponent(gravity, ApplyGravityData{.MatchSize = 0,
                                                   .MatchIndex = 0,
                                                   .MatchDirection = MoveDirection::Vertical});
    play->UnlockInput();
    isResolvingPowerup = false;
    if (gameScreen)
        gameScreen->DisablePowerupOverlay();
}

namespace
{

bool IsInputBusy(const PlayerInputSystem& input, const Play& play)
{
    return play.IsTurnRunning() || input.IsDraggingInput();
}

// Requests and tags that mean the board still has work to do.
template <class... Events> bool AnyOf(Platform::Ecs::World& world)
{
    return (!world.Query<Events>().IsEmpty() || ...);
}

// Covers both stages of a request: the event its system has not taken yet, and the flag set once
// it has. With the flag alone, a second powerup could be asked for before the first one's system
// updates.
bool IsAnyPowerupPending(Platform::Ecs::World& world)
{
    bool asked = false;
    GameSystems::ForEach(
        [&]<class Row>(Row)
        {
            using System = typename Row::Type;
            // Resolved at compile time, so Event is not looked up in rows whose system is no
            // powerup and may not declare one.
            if constexpr (std::is_base_of_v<PowerupResolutionSystem, System>)
                asked = asked || AnyOf<typename System::Event>(world);
        });
    return asked || PowerupResolutionSystem::ActivePowerup(world);
}

} // namespace

bool PowerupResolutionSystem::MayStartPowerup(Platform::Ecs::World& world, Platform::Scene& scene)
{
    const auto* input = world.FindSystem<PlayerInputSystem>();
    const auto* play = scene.GetServices().Find<Play>();
    const auto* boosters = world.FindSystem<BoosterResolutionSystem>();
    const auto* screen = scene.FindObjectOfType<IGameScreen>();
    if (!input || !play || !boosters || !screen)
        return false;
    return !IsInputBusy(*input, *play) && !boosters->IsApplyingGravity() &&
           !play->Fall().IsFalling() && !screen->HasOpenPopups() &&
           !screen->IsPlayingEndGameSequence() &&
           !AnyOf<ApplyGravityData, FillEmptySlotsData, ResolveBoostersData, GravityTag,
                  ShuffleBoardData>(world) &&
           !IsAnyPowerupPending(world);
}

std::optional<PowerupType> PowerupResolutionSystem::ActivePowerup(Platform::Ecs::World& world)
{
    // A later row overwrites an earlier one; starts that go through MayStartPowerup leave at most
    // one powerup waiting.
    std::optional<PowerupType> active;
    GameSystems::ForEach(
        [&]<class Row>(Row)
        {
            using System = typename Row::Type;
            if constexpr (std::is_base_of_v<PowerupResolutionSystem, System>)
                if (const auto* system = world.FindSystem<System>();
                    system && system->IsResolvingPowerup())
                    active = System::Kind;
        });
    return active;
}

bool PowerupResolutionSystem::BoardSeesPointer() const
{
    return !(gameScreen && gameScreen->HasOpenPopups()) &&
           !UiPointer::TakenByUi(scene.GetServices());
}

bool PowerupResolutionSystem::PointerWentDown() const
{
    return BoardSeesPointer() &&
           scene.GetServices().Get<Platform::Input::FrameInput>().PrimaryPressedThisFrame();
}

bool PowerupResolutionSystem::PointerWentUp() const
{
    // A release the UI took, or one under a popup, also reads as false, so a caller cannot count
    // on one release for each press.
    return BoardSeesPointer() &&
           scene.GetServices().Get<Platform::Input::FrameInput>().PrimaryReleasedThisFrame();
}

std::span<const Platform::Input::ScreenPoint> PowerupResolutionSystem::PointerPathThisFrame() const
{
    const auto path = scene.GetServices().Get<Platform::Input::FrameInput>().PrimaryPath();
    // The first entry is where the pointer stood when the frame began: a path of three positions
    // gives the last two, a path of one gives none. An empty path is returned as it is, since
    // subspan(1) needs at least one element.
    return path.empty() ? path : path.subspan(1);
}

GameObject* PowerupResolutionSystem::Pick(Platform::Physics::LayerMask layer)
{
    return Pick(layer, scene.GetServices().Get<Platform::Input::FrameInput>().PrimaryPosition());
}

GameObject* PowerupResolutionSystem::Pick(Platform::Physics::LayerMask layer,
                                          Platform::Input::ScreenPoint screen)
{
    if (!mainCamera)
        return nullptr;
    const Platform::Vector3 world =
        mainCamera->ScreenToWorld(Platform::Vector2{screen.X, screen.Y});
    const auto& physics = scene.GetServices().Get<Platform::Physics::PhysicsWorld>();
    // The buffer is reused by each pick, so its first entry means something only when this call
    // reports a hit.
    if (physics.RaycastAll(world.XY(), layer, std::span(raycastResults)) == 0)
        return nullptr;
    return raycastResults[0].Object;
}

Entity PowerupResolutionSystem::EntityOf(const GameObject& object) const
{
    const auto* link = object.GetComponent<Platform::EntityLink>();
    return link ? link->GetEntity() : Entity::Null();
}

Board& PowerupResolutionSystem::GetBoard() const
{
    return levelCreationSystem->GetBoard();
}

Platform::Vector3 PowerupResolutionSystem::CentreOf(int index) const
{
    // The index is not checked; the caller has to pass a cell of the board.
    return GetBoard().TilePositions[std::size_t(index)];
}

float PowerupResolutionSystem::CellSize() const
{
    return levelCreationSystem->GetSpriteWidth();
}

} // namespace Quillaby
