/*
 * Fills the popup with the level's goals and starts its closing timer.
 */
#include "game/LevelGoalsPopup.h"

#include "core/LevelData.h"
#include "game/LevelColorOrder.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Services.h"
#include "ui/GoalItem.h"

#include <cassert>

namespace Quillaby
{

void LevelGoalsPopup::Start()
{
    Popup::Start();
    CloseAfter(LifeSeconds);
}

void LevelGoalsPopup::SetGoals(const LevelData& levelData)
{
    assert(goalGroup && goalPrefab && "the goals popup is wired by its template");
    // Reading the colour order also deletes it from the store, so a second call would no longer
    // find it.
    ShowGoalItems(*goalGroup, *goalPrefab, sprites, levelData.Goals,
                  TakeLevelColorOrder(GetServices().Get<Platform::IPrefs>()));
}

} // namespace Quillaby
