#pragma once

#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/IRestartable.h"
#include "core/LevelGoalData.h"
#include "core/PlatformParts.h"
#include "core/SlotType.h"
#include "game/LevelGoal.h"
#include "platform/scene/Behaviour.h"
#include "ui/GoalSprites.h"

#include <optional>
#include <string_view>

namespace Quillaby
{

class TilePools;

// One goal of the level on the game screen: holds its LevelGoal, counts the
// destruction events that match it and shows the amount left, which turns
// into a tick once the goal is met. The icon image sits on the widget's first
// child, where the end-of-level popups read it.
class GoalWidget : public Platform::Behaviour, public IRestartable
{
public:
    static constexpr std::string_view PopTrigger = "Pop";
    static constexpr std::string_view ReachedGoalSound = "ReachedGoal";

    // Wired by the widget's template before Initialize.
    void SetSprites(GoalSprites sprites) { this->sprites = std::move(sprites); }
    void SetParts(Platform::Gui::Image* image, Platform::GameObject* amountGroup,
                  Platform::Gui::Label* label, Platform::Gui::Image* tickImage,
                  Platform::Anim::Animator* tickAnimator);

    // Builds a new goal from the record (kept for restarts) and shows it with
    // its full amount. The tile pools must be set up for the level: a
    // random-colour goal takes its colour from their colour order.
    void Initialize(const LevelGoalData& levelGoal, TilePools& tilePools);

    void OnTileDestroyed(ColorTileType type);
    void OnSlotDestroyed(SlotType type);
    void OnBlockerDestroyed(BlockerType type);
    void OnCollectibleCollected(CollectibleType type);

    // One less to collect; the first time it reaches 0 the tick pops with "ReachedGoal".
    void UpdateAmount();
    void SetAmountText(int amount);
    bool IsCompleted() const;
    void OnGameRestarted() override;

    // Null before Initialize.
    const LevelGoal* Goal() const { return goal ? &*goal : nullptr; }
    // The colour a CollectRandomTiles goal counts.
    ColorTileType ResolvedColor() const { return colorTileType; }
    Platform::Gui::Image* IconImage() const { return image; }

private:
    GoalSprites sprites;
    Platform::Gui::Image* image = nullptr;
    Platform::GameObject* amountGroup = nullptr;
    Platform::Gui::Label* label = nullptr;
    Platform::Gui::Image* tickImage = nullptr;
    Platform::Anim::Animator* tickAnimator = nullptr;
    std::optional<LevelGoal> goal;
    ColorTileType colorTileType = ColorTileType::Color1;
    // A copy, so the goal's record lives as long as the widget.
    LevelGoalData cachedGoalData;
    TilePools* cachedTilePools = nullptr;
};

} // namespace Quillaby
