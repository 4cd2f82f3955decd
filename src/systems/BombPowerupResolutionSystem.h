#pragma once

#include "core/events/ResolveBombPowerupEvent.h"
#include "systems/PowerupResolutionSystem.h"

#include <vector>

namespace Quillaby
{

// Destroys the tapped tile and the eight around it as one clear: boosters
// among them do not detonate, collectibles stay but lose their slots, stone
// and wood beside them break.
class BombPowerupResolutionSystem : public PowerupResolutionSystem
{
public:
    using PowerupResolutionSystem::PowerupResolutionSystem;

    static constexpr PowerupType Kind = PowerupType::Bomb;
    // Raised by the powerup bar to start it.
    using Event = ResolveBombPowerupEvent;

    // Appends x + y * width when the cell is on the board.
    static void AddTileToDestroyIfValid(int x, int y, std::vector<int>& tiles, int width,
                                        int height);
    // The cells the bomb clears around (x, y): the centre, its row's two
    // sides, the row above, the row below.
    static std::vector<int> Cells(int x, int y, int width, int height);

protected:
    void OnCreate() override;
    void ResolvePowerup() override;

private:
    void Blast(int centre, const std::vector<int>& cells);
    // The pictures the blast reaches, reused.
    std::vector<Platform::GameObject*> struck;
};

} // namespace Quillaby
