#pragma once

#include "game/EndGamePopup.h"

#include <array>

namespace Quillaby
{

// The level won: stars, score and a tick on every goal. The template shows
// all three stars lit with their particles; SetStars turns off those not earned.
class WinPopup : public EndGamePopup
{
public:
    static constexpr const char* Name = "WinPopup";

    // Set by the popup's template, first star first.
    std::array<Platform::Gui::Image*, 3> stars{};
    std::array<Platform::Anim::ParticleSystem*, 3> starParticles{};
    const Platform::Render::Sprite* disabledStarSprite = nullptr;

    // 0 to 2 unlight the stars above that count; any other value lights all three.
    void SetStars(int count);

    const char* ClassName() const override { return Name; }
};

} // namespace Quillaby
