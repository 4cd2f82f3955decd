/*
 * Turns a score into digits, a bar fill and lit stars, and cheers through the mascot when a star
 * lights. The stars and parts must be wired first, then Initialize loads the thresholds, and from
 * there every change goes through UpdateScore. The achieved flags make each star light once per
 * game, until OnGameRestarted clears them. Star positions are worked out again at each update from
 * the bar's current width.
 */
#include "game/ScoreWidget.h"

#include "game/StarWidget.h"
#include "platform/anim/Animator.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <string>

namespace Quillaby
{

void ScoreWidget::SetStars(StarWidget* first, StarWidget* second, StarWidget* third)
{
    star1Widget = first;
    star2Widget = second;
    star3Widget = third;
}

void ScoreWidget::SetParts(Platform::Gui::Image* progressBar, Platform::Gui::Label* score,
                           Platform::Anim::Animator* mascot)
{
    progressBarImage = progressBar;
    scoreText = score;
    girlAnimator = mascot;
}

void ScoreWidget::Initialize(const LevelData& levelData)
{
    star1 = levelData.Star1Score;
    star2 = levelData.Star2Score;
    star3 = levelData.Star3Score;
    UpdateScore(0);
}

void ScoreWidget::UpdateScore(int score)
{
    assert(progressBarImage && scoreText && star1Widget && star2Widget && star3Widget &&
           "the score widget is wired before it shows a score");
    scoreText->SetText(std::to_string(score));
    // With a third threshold of 1200, a score of 450 gives 37 and a fill of 0.37.
    progressBarImage->FillAmount = float(GetProgressValue(score)) / 100.0f;
    LightStar(score, star1, star1Achieved, star1Widget);
    LightStar(score, star2, star2Achieved, star2Widget);
    LightStar(score, star3, star3Achieved, star3Widget);
    PlaceStars();
}

int ScoreWidget::GetProgressValue(int value) const
{
    // Also keeps the division below from dividing by zero.
    if (star3 <= 0)
        return 100;
    // In 64 bits: a score near the integer limit times 100 would wrap.
    const std::int64_t percent = std::int64_t(value) * 100 / star3;
    // The clamp only makes the narrowing to int safe from overflow; it does not limit the result
    // to 100. A score of 1500 against 1200 gives 125.
    return int(std::clamp<std::int64_t>(percent, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

void ScoreWidget::OnGameRestarted()
{
    // Without clearing these, LightStar would skip the stars already won and they would stay dark
    // in the new game.
    star3Achieved = false;
    star1Achieved = false;
    star2Achieved = false;
    star1Widget->SetAsCompleted(false);
    star2Widget->SetAsCompleted(false);
    star3Widget->SetAsCompleted(false);
    UpdateScore(0);
}

StarWidget* ScoreWidget::Star(int index) const
{
    StarWidget* const stars[] = {star1Widget, star2Widget, star3Widget};
    assert(index >= 0 && index < 3 && "stars are numbered 0 to 2");
    return stars[index];
}

void ScoreWidget::LightStar(int score, int threshold, bool& achieved, StarWidget* star)
{
    // The flag makes this a one-time step: later updates do not repeat the effects, and a falling
    // score does not put the star out. One large gain can pass several thresholds, and each star
    // then lights in the same update.
    if (score < threshold || achieved)
        return;
    achieved = true;
    star->SetAsCompleted(true);
    if (girlAnimator)
        girlAnimator->SetTrigger(HappyTrigger);
}

// Close thresholds would stack the markers: each is moved left of the one
// after it as far as it must to stand clear of it, the third staying at the
// bar's end.
void ScoreWidget::PlaceStars()
{
    // Worked from right to left, because each limit depends on the star after it. With a bar 500
    // wide, stars 60 wide and thresholds at 90, 95 and 100 percent, the second moves from 475 to
    // 440 and the first from 450 to 380.
    const float width = BarWidth();
    const float clear =
        star3Widget->GetComponent<Platform::Gui::RectTransform>()->Layout.SizeDelta.X;
    const float third = width;
    const float second = std::min(width * float(GetProgressValue(star2)) / 100.0f, third - clear);
    const float first = std::min(width * float(GetProgressValue(star1)) / 100.0f, second - clear);
    PlaceStar(star1Widget, first);
    PlaceStar(star2Widget, second);
    PlaceStar(star3Widget, third);
}

float ScoreWidget::BarWidth() const
{
    const auto* bar = progressBarImage->GetComponent<Platform::Gui::RectTransform>();
    assert(bar && "the progress bar is a UI object");
    // Before the first layout pass the rectangle is empty: its size is the layout's.
    return bar->Size().X > 0.0f ? bar->Size().X : bar->Layout.SizeDelta.X;
}

void ScoreWidget::PlaceStar(StarWidget* star, float along)
{
    // Measured from the bar and not from the star's last position, so repeated calls do not make
    // it drift.
    const Platform::Vector3 origin = progressBarImage->GetTransform().LocalPosition;
    star->GetTransform().LocalPosition = origin + Platform::Vector3{along - StarOffset, 0.0f, 0.0f};
}

} // namespace Quillaby
