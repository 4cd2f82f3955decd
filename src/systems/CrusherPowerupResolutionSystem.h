#pragma once

#include "core/events/ResolveCrusherPowerupEvent.h"
#include "platform/scene/Vector3.h"
#include "systems/PowerupResolutionSystem.h"

namespace Quillaby
{

// Destroys the one thing the player taps: a tile (its booster does not
// detonate) or a collectible, which counts as collected; else the slot; else a
// blocker of any kind. The slot under a destroyed tile goes with it.
class CrusherPowerupResolutionSystem : public PowerupResolutionSystem
{
public:
    using PowerupResolutionSystem::PowerupResolutionSystem;

    static constexpr PowerupType Kind = PowerupType::Crusher;
    // Raised by the powerup bar to start it.
    using Event = ResolveCrusherPowerupEvent;

protected:
    void OnCreate() override;
    void ResolvePowerup() override;

private:
    void CrushTile(Platform::GameObject& object);
    void Strike(const Platform::GameObject& struck, Platform::Vector3 at);
};

} // namespace Quillaby
