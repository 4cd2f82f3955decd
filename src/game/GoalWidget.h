#pragma once

#include "board/LevelGoal.h"
#include "core/IRestartable.h"
#include "core/PlatformParts.h"
#include "platform/scene/Behaviour.h"
#include "ui/GoalSprites.h"

#include <cstddef>
#include <string_view>

namespace Quillaby
{

class PlayGoals;

// One goal of the play on the game screen: shows the amount its goal has
// left (the play counts it), which turns into a tick once the goal is met. The icon image sits on
// the widget's first child, where the end-of-level popups read it. While pictures of counted pieces
// fly to the icon (GoalFlights) the shown amount waits for them: each landing takes one off it,
// never below the goal's amount, and the last one in the air shows the goal's amount as it is.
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

    // Shows goal `index` of the play's goals (which outlive the widget) with
    // its full amount; again on a restart, once the goals have started anew.
    void Initialize(const PlayGoals& playGoals, std::size_t index);

    // The goal counted one: shown at once unless pictures are on their way;
    // the first time 0 is shown the tick pops with "ReachedGoal".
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

    // The goal shown; null before Initialize.
    const LevelGoal* Goal() const;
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
    const PlayGoals* goals = nullptr;
    std::size_t goalIndex = 0;
    int shown = 0;
    int flying = 0;
};

} // namespace Quillaby
