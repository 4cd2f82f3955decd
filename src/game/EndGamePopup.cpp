#include "game/EndGamePopup.h"

#include "core/ProgressKeys.h"
#include "game/EndGameGoalItem.h"
#include "game/GameScreen.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "meta/BuyLivesPopup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "ui/ScreenTransition.h"

#include <cassert>
#include <string>

namespace Quillaby
{

void EndGamePopup::SetScore(int score)
{
    finalScore = score;
    if (scoreText)
        scoreText->SetText(std::to_string(score));
}

void EndGamePopup::SetGoals(const std::vector<LevelGoalData>& goals, const GoalsWidget& goalsWidget)
{
    assert(goalGroup && endGameGoalWidgetPrefab && "the popup is wired by its template");
    const std::vector<GoalWidget*>& widgets = goalsWidget.Widgets();
    for (std::size_t i = 0; i < goals.size() && i < widgets.size(); ++i)
    {
        Platform::GameObject& item = GetScene().Instantiate(*endGameGoalWidgetPrefab, goalGroup);
        const Platform::Gui::Image* icon = widgets[i]->IconImage();
        if (auto* result = item.GetComponent<EndGameGoalItem>())
            result->Initialize(icon ? icon->Sprite : nullptr, widgets[i]->IsCompleted());
    }
}

void EndGamePopup::OnReplayButtonPressed()
{
    auto* screen = dynamic_cast<GameScreen*>(ParentScreen);
    if (!screen)
        return;
    if (GetServices().Get<Platform::IPrefs>().GetInt(ProgressKeys::NumLives) < 1)
    {
        screen->OpenPopup<BuyLivesPopup>(
            BuyLivesPopup::Path(), [this](BuyLivesPopup& popup)
            { popup.AfterRefill = [this] { OnReplayButtonPressed(); }; });
        return;
    }
    screen->CloseTopCanvas();
    screen->RestartGame();
    Close();
}

void EndGamePopup::OnCloseButtonPressed()
{
    if (auto* transition = GetComponent<ScreenTransition>())
        transition->PerformTransition();
}

} // namespace Quillaby
