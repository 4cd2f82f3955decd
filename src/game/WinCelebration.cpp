/*
 * Starts the stars, the confetti and the score count together and leaves the rest to the tweener.
 * Play gives each earned star a later delay, and FlyIn hides the star until its tween begins and
 * hangs the sound and burst on the tween's end. ShowScore is the one place that changes the score,
 * keeping shownScore and the label in step.
 */
#include "game/WinCelebration.h"

#include "platform/anim/MotionSettings.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"
#include "sound/SoundPlayer.h"

#include <cmath>
#include <string>

namespace Quillaby
{

void WinCelebration::Play(int stars, int score)
{
    const std::size_t earned = stars >= 0 && stars <= 3 ? std::size_t(stars) : Stars.size();
    // Delays are 0.25, 0.65 and 1.05 s, so with a flight of 0.3 s the third star lands at 1.35 s.
    for (std::size_t i = 0; i < earned; ++i)
        FlyIn(i, FirstStarSeconds + float(i) * StarIntervalSeconds);
    for (Platform::Anim::ParticleSystem* confetti : Confetti)
        if (confetti)
            confetti->Play();
    // The tween starts from shownScore, so setting it to 0 makes a repeated Play count from the
    // beginning.
    ShowScore(0);
    if (!ScoreText)
        return;
    auto& tweener = GetServices().Get<Platform::Tweener>();
    // The values pass through float, which can't hold every whole number above 16,777,216, so the
    // end writes the integer score itself.
    tweener
        .To(
            ScoreText->GetGameObject(), [this] { return float(shownScore); },
            [this](float value) { ShowScore(int(std::lround(value))); }, float(score),
            CountUpSeconds)
        .SetEase(Platform::Ease::OutCubic)
        .OnComplete([this, score] { ShowScore(score); });
}

// Hidden until its turn, then it pops to its size (or fades in), with its
// sound and its burst.
void WinCelebration::FlyIn(std::size_t star, float delay)
{
    Platform::Gui::Image* image = Stars[star];
    if (!image)
        return;
    Platform::GameObject& object = image->GetGameObject();
    auto& tweener = GetServices().Get<Platform::Tweener>();
    Platform::Anim::ParticleSystem* burst = StarBursts[star];
    // Runs after FlyIn has returned, so it keeps its own copy of the burst pointer.
    const auto land = [burst]
    {
        SoundPlayer::PlaySoundFx(StarSound);
        if (burst && burst->GetGameObject().ActiveInHierarchy())
            burst->Play();
    };
    if (Platform::Anim::IsMotionReduced(GetServices()))
    {
        image->Opacity = 0.0f;
        tweener
            .To(
                object, [image] { return image->Opacity; },
                [image](float value) { image->Opacity = value; }, 1.0f, StarFlySeconds)
            .SetDelay(delay)
            .OnComplete(land);
        return;
    }
    // Scaled to nothing at once, not when the delay ends, or the star would show at full size
    // while waiting.
    object.GetTransform().LocalScale = {0.0f, 0.0f};
    tweener.Scale(object, {1.0f, 1.0f}, StarFlySeconds)
        .SetDelay(delay)
        .SetEase(Platform::Ease::OutBack)
        .OnComplete(land);
}

void WinCelebration::ShowScore(int score)
{
    shownScore = score;
    if (ScoreText)
        ScoreText->SetText(std::to_string(score));
}

} // namespace Quillaby
