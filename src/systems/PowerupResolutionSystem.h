#pragma once

#include "board/Board.h"
#include "core/IRestartable.h"
#include "core/PowerupType.h"
#include "core/events/ApplyGravityData.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityArchetype.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"
#include "platform/input/ScreenPoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"

#include <optional>
#include <span>

namespace Quillaby::Platform
{
class GameObject;
namespace Ecs
{
class World;
}
class Scene;
namespace Render
{
class Camera;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

class IGameScreen;
class LevelCreationSystem;
class Play;
class PowerupEffect;

// What the four powerups share: the system takes its own event (raised by the
// powerup bar), locks the chain input and then watches the pointer in every
// frame until the player picks a target the powerup accepts, or the player
// cancels it (taps on nothing keep it waiting). A pointer the UI took, or one
// under an open popup, is never a target. Simulation group; it updates in
// every frame because it polls the pointer.
class PowerupResolutionSystem : public Platform::Ecs::SystemBase, public IRestartable
{
public:
    explicit PowerupResolutionSystem(Platform::Scene& scene) : scene(scene) {}

    void Initialize();
    // A powerup still waiting when the level is replayed is dropped, and the
    // pictures of one still playing put away.
    void OnGameRestarted() override;

    bool IsResolvingPowerup() const { return isResolvingPowerup; }
    // Drops the waiting powerup and gives the chain input back; false when
    // none waits. The caller returns the powerup to the stock.
    bool CancelPowerup();

    // A powerup may start only on a board at rest: no chain held, nothing
    // falling, no booster resolving, no gravity, refill or shuffle waiting, no popup,
    // no award sequence, input unlocked and no other powerup waiting or asked
    // for. Otherwise a press on the bar must do nothing and spend nothing.
    static bool MayStartPowerup(Platform::Ecs::World& world, Platform::Scene& scene);
    // The powerup waiting for its target, if any.
    static std::optional<PowerupType> ActivePowerup(Platform::Ecs::World& world);

protected:
    // Each powerup calls it from its OnCreate with its own event.
    template <class Event> void Listen()
    {
        AlwaysUpdate = true;
        query = GetEntityQuery<Event>();
    }
    void OnUpdate() override;

    // Called in every frame while the powerup waits, the frame that took the
    // event included.
    virtual void ResolvePowerup() {}
    // Ends the powerup once its effect is applied: gravity next frame, the
    // chain input back at once (the board may still be falling), the overlay
    // hidden.
    virtual void OnResolvedPowerup();

    bool PointerWentDown() const;
    bool PointerWentUp() const;
    // The positions the pointer was reported at this frame, after where it
    // stood when the frame began.
    std::span<const Platform::Input::ScreenPoint> PointerPathThisFrame() const;
    // The first object of `layer` under the pointer (or `screen`), or null.
    Platform::GameObject* Pick(Platform::Physics::LayerMask layer);
    Platform::GameObject* Pick(Platform::Physics::LayerMask layer,
                               Platform::Input::ScreenPoint screen);
    Platform::Ecs::Entity EntityOf(const Platform::GameObject& object) const;
    Board& GetBoard() const;
    // The powerups' look; null in scenes built without it.
    PowerupEffect* Effect() const { return powerupEffect; }
    // The centre of a board cell in world units.
    Platform::Vector3 CentreOf(int index) const;
    float CellSize() const;
    Platform::Scene& GetScene() const { return scene; }

    Platform::Physics::LayerMask tileLayer =
        Platform::Physics::LayerMask::Of(Platform::Physics::PhysicsLayers::Tile);
    Platform::Physics::LayerMask slotLayer =
        Platform::Physics::LayerMask::Of(Platform::Physics::PhysicsLayers::Slot);
    Platform::Physics::LayerMask blockerLayer =
        Platform::Physics::LayerMask::Of(Platform::Physics::PhysicsLayers::Blocker);
    Platform::Physics::LayerMask collectibleLayer =
        Platform::Physics::LayerMask::Of(Platform::Physics::PhysicsLayers::Collectible);

    // The board sees the pointer: no popup over it and not taken by the UI.
    bool BoardSeesPointer() const;

private:
    Platform::Scene& scene;
    Platform::Ecs::EntityQuery query;
    Platform::Ecs::EntityArchetype applyGravityArchetype =
        Platform::Ecs::EntityArchetype::Of<ApplyGravityData>();
    LevelCreationSystem* levelCreationSystem = nullptr;
    Play* play = nullptr;
    IGameScreen* gameScreen = nullptr;
    Platform::Render::Camera* mainCamera = nullptr;
    PowerupEffect* powerupEffect = nullptr;
    bool isResolvingPowerup = false;
    Platform::Physics::PhysicsWorld::HitBuffer raycastResults{};
};

} // namespace Quillaby
