/*
 * Fills the popup for one level and starts that level on request. LoadLevelData has to run before
 * the play button is pressed, since it sets the number that OnPlayButtonPressed stores. The number
 * and the stars are shown first because they do not need the level's record.
 */
#include "meta/StartGamePopup.h"

#include "core/FileUtils.h"
#include "core/ProgressKeys.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Services.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"
#include "pools/TilePools.h"
#include "ui/GoalItem.h"
#include "ui/ScreenTransition.h"

#include <string>

namespace Quillaby
{

void StartGamePopup::LoadLevelData(int levelNum)
{
    numLevel = levelNum;
    Platform::IPrefs& prefs = GetServices().Get<Platform::IPrefs>();
    if (levelText)
        levelText->SetText(Platform::FormatText(Platform::Tr("Level {0}"), levelNum));
    const int stars = prefs.GetInt(ProgressKeys::LevelStars(levelNum));
    Platform::Gui::Image* images[] = {star1Image, star2Image, star3Image};
    for (int i = 0; i < 3; ++i)
    {
        // With 2 stars the first two images get the sprite and the third keeps its template look;
        // a stored count outside 1 to 3 changes none.
        if (images[i] && stars >= 1 && stars <= 3 && i < stars)
            images[i]->Sprite = enabledStarSprite;
    }
    const auto level = FileUtils::LoadLevel(GetServices().Get<Platform::Resources>(), levelNum);
    if (!level.Ok())
        return;
    std::vector<ColorTileType> order;
    // This call both stores the order and returns it, so the goal items are built from the same
    // order that was stored.
    for (const int color : TilePools::StoreShuffledColors(prefs, *level.Value))
        order.push_back(ColorTileType(color));
    if (goalGroup && goalPrefab)
        ShowGoalItems(*goalGroup, *goalPrefab, sprites, level.Value->Goals, order);
    if (movesText)
        movesText->SetText(Platform::FormatText(
            // TRANSLATORS: under the goals of a level about to start: the moves it gives.
            Platform::TrPlural("{0} move", "{0} moves", level.Value->Moves), level.Value->Moves));
}

void StartGamePopup::OnPlayButtonPressed()
{
    // Stored before the transition begins, so the choice is in place before the scene changes.
    GetServices().Get<Platform::IPrefs>().SetInt(ProgressKeys::LastSelectedLevel, numLevel);
    if (auto* transition = GetComponent<ScreenTransition>())
        transition->PerformTransition();
}

} // namespace Quillaby
