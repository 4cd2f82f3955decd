#include "game/GoalWidget.h"

#include "platform/anim/Animator.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/scene/GameObject.h"
#include "pools/TilePools.h"
#include "sound/SoundPlayer.h"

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

void GoalWidget::Initialize(const LevelGoalData& levelGoal, TilePools& tilePools)
{
    cachedGoalData = levelGoal;
    cachedTilePools = &tilePools;
    goal.emplace(cachedGoalData);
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
    SetAmountText(goal->Amount());
    if (tickImage)
        tickImage->SetEnabled(false);
}

void GoalWidget::OnTileDestroyed(ColorTileType type)
{
    const GoalType goalType = goal->Type();
    if ((goalType == GoalType::CollectTiles && type == cachedGoalData.ColorTileType) ||
        (goalType == GoalType::CollectRandomTiles && type == colorTileType))
        UpdateAmount();
}

void GoalWidget::OnSlotDestroyed(SlotType type)
{
    if (goal->Type() == GoalType::CollectSlots && type == cachedGoalData.SlotType)
        UpdateAmount();
}

void GoalWidget::OnBlockerDestroyed(BlockerType type)
{
    if (goal->Type() == GoalType::CollectBlockers && type == cachedGoalData.BlockerType)
        UpdateAmount();
}

void GoalWidget::OnCollectibleCollected(CollectibleType type)
{
    if (goal->Type() == GoalType::CollectCollectibles && type == cachedGoalData.CollectibleType)
        UpdateAmount();
}

void GoalWidget::UpdateAmount()
{
    goal->UpdateAmount(-1);
    SetAmountText(goal->Amount());
    if (goal->Amount() != 0 || !tickImage || tickImage->Enabled())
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
