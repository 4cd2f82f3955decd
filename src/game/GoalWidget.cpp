/*
 * Keeps one goal's counter and the amount shown for it, which may lag behind while pictures fly to
 * the icon. The destruction handlers ask Counts and pass a match to UpdateAmount, which lowers the
 * goal at once but shows it only when nothing is flying. Otherwise OnFlightLanded brings the label
 * down step by step. Both end in Show, which swaps the amount for the tick at 0.
 */
#include "game/GoalWidget.h"

#include "platform/anim/Animator.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/scene/GameObject.h"
#include "pools/TilePools.h"
#include "sound/SoundPlayer.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace Quillaby
{

// Any part may be null, as each is checked before use.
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

void GoalWidget::Initialize(const LevelGoalData& levelGoal, TilePools& tilePools)
{
    // LevelGoal keeps a pointer to the record it is given, so the copy is made first and the goal
    // is built on the copy.
    cachedGoalData = levelGoal;
    cachedTilePools = &tilePools;
    goal.emplace(cachedGoalData);
    // Show hid the group if the goal was met, so a restart has to bring it back.
    if (amountGroup)
        amountGroup->SetActive(true);
    if (cachedGoalData.Type == GoalType::CollectRandomTiles)
    {
        // The pools keep an order with a position for every goal's colour; a
        // shorter one would still not be read past its end.
        const auto& colors = tilePools.RandomizedColors();
        const auto position = static_cast<std::size_t>(cachedGoalData.RandomColorTileType);
        colorTileType = position < colors.size() ? colors[position] : ColorTileType::Color1;
    }
    if (image)
        image->Sprite = sprites.IconFor(cachedGoalData, colorTileType);
    // A restart cancels pictures without landing them, so their count is dropped here.
    flying = 0;
    shown = goal->Amount();
    SetAmountText(shown);
    if (tickImage)
        tickImage->SetEnabled(false);
}

void GoalWidget::OnTileDestroyed(ColorTileType type)
{
    if (Counts(GoalType::CollectTiles, int(type)))
        UpdateAmount();
}

void GoalWidget::OnSlotDestroyed(SlotType type)
{
    if (Counts(GoalType::CollectSlots, int(type)))
        UpdateAmount();
}

void GoalWidget::OnBlockerDestroyed(BlockerType type)
{
    if (Counts(GoalType::CollectBlockers, int(type)))
        UpdateAmount();
}

void GoalWidget::OnCollectibleCollected(CollectibleType type)
{
    if (Counts(GoalType::CollectCollectibles, int(type)))
        UpdateAmount();
}

// A destroyed tile is always asked about as CollectTiles, and both a fixed-colour and a
// random-colour goal can match it.
bool GoalWidget::Counts(GoalType piece, int type) const
{
    if (!goal)
        return false;
    const GoalType goalType = goal->Type();
    switch (piece)
    {
    case GoalType::CollectTiles:
        return (goalType == GoalType::CollectTiles && type == int(cachedGoalData.ColorTileType)) ||
               (goalType == GoalType::CollectRandomTiles && type == int(colorTileType));
    case GoalType::CollectSlots:
        return goalType == piece && type == int(cachedGoalData.SlotType);
    case GoalType::CollectBlockers:
        return goalType == piece && type == int(cachedGoalData.BlockerType);
    case GoalType::CollectCollectibles:
        return goalType == piece && type == int(cachedGoalData.CollectibleType);
    default:
        return false;
    }
}

// Needs a goal; the handlers make sure of it, since Counts is false without one.
void GoalWidget::UpdateAmount()
{
    goal->UpdateAmount(-1);
    if (flying == 0)
        Show(goal->Amount());
}

void GoalWidget::OnFlightLanded()
{
    flying = std::max(flying - 1, 0);
    if (iconAnimator)
        iconAnimator->SetTrigger(LandTrigger);
    // With 5 shown, 3 pieces counted and 3 pictures flying, the landings show 4, 3 and 2. The last
    // one takes the goal's own amount, which also covers pieces that got no picture.
    Show(flying == 0 ? goal->Amount() : std::max(shown - 1, goal->Amount()));
}

void GoalWidget::Show(int amount)
{
    shown = amount;
    SetAmountText(amount);
    // The enabled tick marks the goal as already announced, so showing 0 again replays neither
    // sound nor animation.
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
    return goal && goal->IsCompleted();
}

void GoalWidget::OnGameRestarted()
{
    assert(cachedTilePools && "a goal widget is initialized before it restarts");
    Initialize(cachedGoalData, *cachedTilePools);
}

} // namespace Quillaby
