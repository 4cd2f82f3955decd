/*
 * Shows one goal's remaining amount and swaps it for a tick at zero. The goal itself is only read,
 * through goals and goalIndex; the widget's own state is the shown amount and the number of
 * pictures in flight. UpdateAmount and OnFlightLanded both pass through Show, which handles the
 * change to the tick, so Initialize must have run before either.
 */
#include "game/GoalWidget.h"

#include "board/PlayGoals.h"
#include "platform/anim/Animator.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/scene/GameObject.h"
#include "sound/SoundPlayer.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace Quillaby
{

void GoalWidget::SetParts(Platform::Gui::Image* iconImage, Platform::GameObject* group,
                          Platform::Gui::Label* amountLabel, Platform::Gui::Image* tick,
                          Platform::Anim::Animator* tickAnim)
{
    image = iconImage;
    amountGroup = group;
    label = amountLabel;
    tickImage = tick;
    tickAnimator = tickAnim;
}

void GoalWidget::Initialize(const PlayGoals& playGoals, std::size_t index)
{
    assert(index < playGoals.InOrder().size() && "a widget shows one of the play's goals");
    goals = &playGoals;
    goalIndex = index;
    const LevelGoal& goal = *Goal();
    if (amountGroup)
        amountGroup->SetActive(true);
    if (image)
        image->Sprite = sprites.IconFor(goal.Data(), goal.Color());
    // Forgets pictures cancelled by a restart; a count left above 0 would make UpdateAmount hold
    // the number back.
    flying = 0;
    shown = goal.Amount();
    SetAmountText(shown);
    if (tickImage)
        tickImage->SetEnabled(false);
}

const LevelGoal* GoalWidget::Goal() const
{
    return goals ? &goals->InOrder()[goalIndex] : nullptr;
}

void GoalWidget::UpdateAmount()
{
    if (flying == 0)
        Show(Goal()->Amount());
}

void GoalWidget::OnFlightLanded()
{
    flying = std::max(flying - 1, 0);
    if (iconAnimator)
        iconAnimator->SetTrigger(LandTrigger);
    const int amount = Goal()->Amount();
    // With 5 shown, 3 left on the goal and two pictures flying, the first landing shows 4 and the
    // second shows 3.
    Show(flying == 0 ? amount : std::max(shown - 1, amount));
}

void GoalWidget::Show(int amount)
{
    shown = amount;
    SetAmountText(amount);
    // An enabled tick means the goal was already celebrated, so showing 0 again does not replay
    // the sound or the pop. Initialize disables the tick, which allows it once more.
    if (amount != 0 || !tickImage || tickImage->Enabled())
        return;
    if (amountGroup)
        amountGroup->SetActive(false);
    tickImage->SetEnabled(true);
    SoundPlayer::PlaySoundFx(ReachedGoalSound);
    if (tickAnimator)
        tickAnimator->SetTrigger(PopTrigger);
}

void GoalWidget::SetAmountText(int amount)
{
    if (label)
        label->SetText(std::to_string(amount));
}

bool GoalWidget::IsCompleted() const
{
    const LevelGoal* goal = Goal();
    return goal && goal->IsCompleted();
}

void GoalWidget::OnGameRestarted()
{
    assert(goals && "a goal widget is initialized before it restarts");
    Initialize(*goals, goalIndex);
}

} // namespace Quillaby
