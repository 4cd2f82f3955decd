/*
 * Polls the play's move count every frame and turns it into a colour, a pulsing number and a
 * last-move notice. Update compares the count with what it last showed: crossing the warning limit
 * recolours the number, a new count restarts the pulse clock, and one move left on a resting board
 * brings the sound and banner. The pulse runs on a clock that Update feeds, while the banner runs
 * on a tween sequence.
 */
#include "game/MovesWarning.h"

#include "board/Play.h"
#include "game/GameScreen.h"
#include "platform/anim/MotionSettings.h"
#include "platform/engine/Engine.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiTweens.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"
#include "sound/SoundPlayer.h"

#include <cmath>
#include <numbers>

namespace Quillaby
{

void MovesWarning::Start()
{
    play = GetServices().Find<Play>();
    screen = GetScene().FindObjectOfType<GameScreen>();
    if (Amount)
        restColor = Amount->Tint;
}

void MovesWarning::Update(float deltaTime)
{
    if (!play)
        return;
    const int moves = play->MovesLeft();
    // Zero is not few: with WarningMoves at 5, counts 1 to 5 warn, and at 0 the number returns to
    // its rest colour.
    const bool few = moves > 0 && moves <= WarningMoves;
    if (few != warning)
        ShowWarning(few);
    // Each new count pulses anew.
    if (moves != shownMoves)
        pulseClock = 0.0f;
    shownMoves = moves;
    // Any count but 1 rearms the notice, so a player who gains moves and comes down to 1 again is
    // warned again.
    if (moves != 1)
        lastMoveWarned = false;
    else if (!lastMoveWarned && IsBoardWaitingForAMove())
        WarnLastMove();
    if (warning)
        Pulse(deltaTime);
}

void MovesWarning::ShowWarning(bool shown)
{
    warning = shown;
    pulseClock = 0.0f;
    if (!Amount)
        return;
    Amount->Tint = shown ? WarningColor : restColor;
    // The scale and shownSwell are reset together, because Pulse skips the write when the new
    // swell equals shownSwell.
    Amount->GetTransform().LocalScale = {1.0f, 1.0f};
    shownSwell = 0.0f;
}

// Scaled by hand in steps rather than by a tween: a counter that pulses on a
// still board must leave the window idle between its steps.
void MovesWarning::Pulse(float deltaTime)
{
    if (!Amount || Platform::Anim::IsMotionReduced(GetServices()) || !IsDrawn())
        return;
    pulseClock += deltaTime;
    const bool pulsing = pulseClock < float(PulseCycles) * PulseSeconds;
    // A step lasts a tenth of a second. At a clock of 0.23 the step is 2, the engine is asked to
    // wake within 0.07 s, the phase is 0.2 / 0.8 = 0.25, the swell 0.5 and the scale 1.09.
    const float step = std::floor(pulseClock * PulseSteps);
    if (auto* engine = GetServices().Find<Platform::Engine>(); engine && pulsing)
        engine->WakeWithin((step + 1.0f) / PulseSteps - pulseClock);
    const float phase = std::fmod(step / PulseSteps, PulseSeconds) / PulseSeconds;
    const float swell =
        pulsing ? 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * phase) : 0.0f;
    // Within one step the swell comes from the same inputs, so exact equality holds and the label
    // is left alone.
    if (swell == shownSwell)
        return;
    shownSwell = swell;
    const float scale = 1.0f + (PulseScale - 1.0f) * swell;
    Amount->GetTransform().LocalScale = {scale, scale};
}

// The last move is there to be made: no fall, blast or verdict under way and
// no popup over the board or on its way.
bool MovesWarning::IsBoardWaitingForAMove() const
{
    return !play->IsTurnRunning() && (!screen || screen->AcceptsPlayControls());
}

void MovesWarning::WarnLastMove()
{
    lastMoveWarned = true;
    SoundPlayer::PlaySoundFx(LastMoveSound);
    if (!Banner || !IsDrawn())
        return;
    auto* group = Banner->GetComponent<Platform::Gui::CanvasGroup>();
    auto& tweener = GetServices().Get<Platform::Tweener>();
    // A sequence still running from an earlier notice could otherwise switch the banner off in the
    // middle of this one.
    tweener.Kill(*Banner);
    Banner->SetActive(true);
    const bool fades = group && !Platform::Anim::IsMotionReduced(GetServices());
    // An earlier fade-out leaves the alpha at 0, so without fades it must be put back to 1.
    if (group)
        group->Alpha = fades ? 0.0f : 1.0f;
    Platform::Sequence& sequence = tweener.CreateSequence(*Banner);
    if (fades)
        sequence.Append(Platform::Gui::UiTweens::Fade(tweener, *group, 1.0f, BannerFadeSeconds));
    sequence.AppendInterval(BannerSeconds);
    if (fades)
        sequence.Append(Platform::Gui::UiTweens::Fade(tweener, *group, 0.0f, BannerFadeSeconds));
    Platform::GameObject* banner = Banner;
    sequence.AppendCallback([banner] { banner->SetActive(false); });
}

bool MovesWarning::IsDrawn() const
{
    const auto* renderer = GetServices().Find<Platform::Render::Renderer>();
    return renderer && renderer->IsDisplayed();
}

} // namespace Quillaby
