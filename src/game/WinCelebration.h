#pragma once

#include "core/PlatformParts.h"
#include "platform/scene/Behaviour.h"

#include <array>
#include <vector>

namespace Quillaby
{

// The win popup's celebration, played when it opens: the earned stars fly in
// one by one, each with its sound and its burst; the score counts up from 0
// and ends on its value; confetti falls over the card. Calmer motion fades
// the stars in instead of flying them and keeps the confetti's fewer, slower
// particles. It only shows the result: the win is stored before it starts.
class WinCelebration : public Platform::Behaviour
{
public:
    static constexpr float FirstStarSeconds = 0.25f;
    static constexpr float StarIntervalSeconds = 0.4f;
    static constexpr float StarFlySeconds = 0.3f;
    static constexpr float CountUpSeconds = 1.2f;
    static constexpr const char* StarSound = "WinStar";

    // Set by the popup's template, first star first.
    std::array<Platform::Gui::Image*, 3> Stars{};
    std::array<Platform::Anim::ParticleSystem*, 3> StarBursts{};
    std::vector<Platform::Anim::ParticleSystem*> Confetti;
    Platform::Gui::Label* ScoreText = nullptr;

    // The first `stars` stars fly in (any count outside 0..3: all three).
    void Play(int stars, int score);
    int ShownScore() const { return shownScore; }

private:
    void FlyIn(std::size_t star, float delay);
    void ShowScore(int score);

    int shownScore = 0;
};

} // namespace Quillaby
