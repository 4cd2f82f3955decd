/*
 * Fills the popup shown when a play has ended and handles its two buttons. The score and the goals
 * are handed in from outside; replay then acts on the GameScreen found through ParentScreen and
 * does nothing on any other screen, while close goes through a ScreenTransition component on the
 * popup.
 */
#include "game/EndGamePopup.h"

#include "core/ProgressKeys.h"
#include "game/EndGameGoalItem.h"
#include "game/GameScreen.h"
#include "meta/BuyLivesPopup.h"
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

void EndGamePopup::SetGoals(const GoalsWidget& goalsWidget, const std::vector<int>& left)
{
    assert(goalGroup && endGameGoalWidgetPrefab && "the popup is wired by its template");
    EndGameGoalItem::AddRow(*goalGroup, *endGameGoalWidgetPrefab, goalsWidget, left, false);
}

void EndGamePopup::OnReplayButtonPressed()
{
    auto* screen = dynamic_cast<GameScreen*>(ParentScreen);
    if (!screen)
        return;
    // With 0 lives the restart is put off: the lives popup gets this same method as its
    // AfterRefill, so the life count is checked again before the level restarts.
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
