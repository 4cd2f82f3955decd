#pragma once

#include "game/EndGamePopup.h"
#include "platform/util/Translation.h"

#include <array>

namespace Quillaby
{

// The level won: stars, score, a tick on every goal and the level's best
// score. The template shows all three stars lit with their particles;
// SetStars turns off those not earned. Its WinCelebration plays when it opens.
class WinPopup : public EndGamePopup
{
public:
    static constexpr const char* Name = "WinPopup";
    // TRANSLATORS: on the win popup, {0} is the best score ever made on the level.
    static constexpr const char* BestText = Platform::TrNoop("Best score: {0}");
    // TRANSLATORS: on the win popup, {0} stars of the {1} a level has were earned by this play.
    static constexpr const char* StarsText = Platform::TrNoop("Stars earned: {0} of {1}");

    // Set by the popup's template, first star first.
    std::array<Platform::Gui::Image*, 3> stars{};
    std::array<Platform::Anim::ParticleSystem*, 3> starParticles{};
    const Platform::Render::Sprite* disabledStarSprite = nullptr;
    Platform::Gui::Label* bestText = nullptr;
    Platform::Gui::Label* starsText = nullptr;

    // 0 to 2 unlight the stars above that count; any other value lights all three.
    void SetStars(int count);
    int EarnedStars() const { return earnedStars; }

    const char* ClassName() const override { return Name; }

protected:
    // The stars earned, and the best score as stored once the win is: this
    // play's when it beat it.
    void Start() override;

private:
    int earnedStars = 3;
};

} // namespace Quillaby
