#pragma once

#include "core/events/ResolveColorBombPowerupEvent.h"
#include "systems/PowerupResolutionSystem.h"

#include <vector>

namespace Quillaby
{

// Destroys every tile of the tapped tile's colour as one clear, in board
// order; boosters among them do not detonate. A tapped object without a
// colour is no target: the powerup keeps waiting.
class ColorBombPowerupResolutionSystem : public PowerupResolutionSystem
{
public:
    using PowerupResolutionSystem::PowerupResolutionSystem;

    static constexpr PowerupType Kind = PowerupType::ColorBomb;
    // Raised by the powerup bar to start it.
    using Event = ResolveColorBombPowerupEvent;

    // The cells of the last colour bomb, in board order.
    const std::vector<int>& LastCells() const { return cells; }

protected:
    void OnCreate() override;
    void ResolvePowerup() override;

private:
    void Sweep(int from);

    std::vector<int> cells;
    // The pictures the sweep reaches, reused.
    std::vector<Platform::GameObject*> struck;
};

} // namespace Quillaby
