#pragma once

#include "core/PowerupType.h"
#include "platform/scene/Behaviour.h"

#include <array>

namespace Quillaby::Platform::Render
{
struct Sprite;
}

namespace Quillaby
{

class GameScreen;
class PowerupButton;
struct LevelData;

// The bar of the four powerup buttons under the board, in type order.
class BuyPowerupsWidget : public Platform::Behaviour
{
public:
    // Set in the scene, indexed by PowerupType.
    GameScreen* Screen = nullptr;
    std::array<const Platform::Render::Sprite*, PowerupCount> BoosterSprites{};
    std::array<PowerupButton*, PowerupCount> Buttons{};

    // At every level start: what the level offers, and the stored counts.
    void Initialize(const LevelData& levelData);
};

} // namespace Quillaby
