#pragma once

#include "core/events/ResolveSwapPowerupEvent.h"
#include "platform/scene/ObjectRef.h"
#include "systems/PowerupResolutionSystem.h"

namespace Quillaby
{

// Exchanges two tiles: the player presses on one and drags; as soon as the
// held pointer is over another tile the two trade places, whatever their
// colours and however far apart. The board state changes at once; the
// pictures cross in 0.3 s, the first one drawn over the second.
class SwapPowerupResolutionSystem : public PowerupResolutionSystem
{
public:
    using PowerupResolutionSystem::PowerupResolutionSystem;

    static constexpr PowerupType Kind = PowerupType::Swap;
    // Raised by the powerup bar to start it.
    using Event = ResolveSwapPowerupEvent;

    // Also forgets the chosen tile and the drag.
    void OnGameRestarted() override;

    bool IsDragging() const { return isDragging; }
    Platform::GameObject* TileA() const { return tileA.Get(); }

    // How far the first tile's pictures rise in the drawing order while the
    // two cross: over the other tile and its booster marks, under the chain
    // line.
    static constexpr int CrossingLift = 5;
    static constexpr float CrossingSeconds = 0.3f;
    // How far, in cells, the two crossing pictures bow apart halfway.
    static constexpr float CrossingBow = 0.45f;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void ResolvePowerup() override;

private:
    Platform::GameObject* OtherTileReached(const Platform::GameObject& a, bool pressFrame);
    void SwapTiles();
    void ExchangeCells(Platform::Ecs::Entity a, Platform::Ecs::Entity b);
    void Cross(Platform::GameObject& a, Platform::GameObject& b);
    void Forget();
    void LowerLifted();

    bool isDragging = false;
    // A pick survives a release; a tile that leaves the board drops out.
    Platform::ObjectRef tileA;
    Platform::ObjectRef tileB;
    // The tile drawn raised while the two cross, and for how long so far.
    Platform::ObjectRef lifted;
    float liftedSeconds = 0.0f;
};

} // namespace Quillaby
