#pragma once

#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/GoalType.h"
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
// child, where the end-of-level popups read it. While pictures of counted
// pieces fly to the icon (GoalFlights) the shown amount waits for them: each
// landing takes one off it, never below the goal's amount, and the last one
// in the air shows the goal's amount as it is.
class GoalWidget : public Platform::Behaviour, public IRestartable
{
public:
    static constexpr std::string_view PopTrigger = "Pop";
    static constexpr std::string_view ReachedGoalSound = "ReachedGoal";
    // The icon's animator state as a picture lands on it.
    static constexpr std::string_view LandTrigger = "Land";

    // Wired by the widget's template before Initialize.
    void SetSprites(GoalSprites sprites) { this->sprites = std::move(sprites); }
    void SetParts(Platform::Gui::Image* image, Platform::GameObject* amountGroup,
                  Platform::Gui::Label* label, Platform::Gui::Image* tickImage,
                  Platform::Anim::Animator* tickAnimator);
    // The icon's animator, which has a LandTrigger clip.
    void SetIconAnimator(Platform::Anim::Animator* animator) { iconAnimator = animator; }

    // Builds a new goal from the record (kept for restarts) and shows it with
    // its full amount. The tile pools must be set up for the level: a
    // random-colour goal takes its colour from their colour order.
    void Initialize(const LevelGoalData& levelGoal, TilePools& tilePools);

    void OnTileDestroyed(ColorTileType type);
    void OnSlotDestroyed(SlotType type);
    void OnBlockerDestroyed(BlockerType type);
    void OnCollectibleCollected(CollectibleType type);
    // Whether the goal counts a piece of that kind (IClearedPieceListener's terms).
    bool Counts(GoalType piece, int type) const;

    // One less to collect, shown at once unless pictures are on their way; the
    // first time 0 is shown the tick pops with "ReachedGoal".
    void UpdateAmount();
    void SetAmountText(int amount);
    void OnFlightLaunched() { ++flying; }
    void OnFlightLanded();
    // The amount the label shows.
    int ShownAmount() const { return shown; }
    // Pictures on their way to the icon.
    int Flying() const { return flying; }
    bool IsCompleted() const;
    void OnGameRestarted() override;

    // Null before Initialize.
    const LevelGoal* Goal() const { return goal ? &*goal : nullptr; }
    // The colour a CollectRandomTiles goal counts.
    ColorTileType ResolvedColor() const { return colorTileType; }
    Platform::Gui::Image* IconImage() const { return image; }

private:
    void Show(int amount);

    GoalSprites sprites;
    Platform::Gui::Image* image = nullptr;
    Platform::GameObject* amountGroup = nullptr;
    Platform::Gui::Label* label = nullptr;
    Platform::Gui::Image* tickImage = nullptr;
    Platform::Anim::Animator* tickAnimator = nullptr;
    Platform::Anim::Animator* iconAnimator = nullptr;
    std::optional<LevelGoal> goal;
    int shown = 0;
    int flying = 0;
    ColorTileType colorTileType = ColorTileType::Color1;
    // A copy, so the goal's record lives as long as the widget.
    LevelGoalData cachedGoalData;
    TilePools* cachedTilePools = nullptr;
};

} // namespace Quillaby
