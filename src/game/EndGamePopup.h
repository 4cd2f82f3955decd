#pragma once

#include "core/PlatformParts.h"
#include "platform/scene/Prefab.h"
#include "ui/Popup.h"

#include <optional>
#include <vector>

namespace Quillaby
{

class GoalsWidget;

// The base of the win and lose popups: the final score, one result per goal,
// replay (it needs a life) and close (back to the map through the
// ScreenTransition on the popup's own object).
class EndGamePopup : public Popup
{
public:
    // Set by the popup's template.
    Platform::Gui::Label* scoreText = nullptr;
    Platform::GameObject* goalGroup = nullptr;
    // Carries an EndGameGoalItem.
    std::optional<Platform::Prefab> endGameGoalWidgetPrefab;

    void SetScore(int score);
    int FinalScore() const { return finalScore; }
    // Goal i's result shows the icon of the goals widget's i-th goal and
    // left[i], how many of it were still to collect.
    void SetGoals(const GoalsWidget& goalsWidget, const std::vector<int>& left);
    // Restarts the level with a life in hand, else opens the lives popup above this one.
    void OnReplayButtonPressed();
    void OnCloseButtonPressed();

private:
    int finalScore = 0;
};

} // namespace Quillaby
