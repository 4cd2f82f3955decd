#include "meta/LevelButton.h"

#include "core/FileUtils.h"
#include "core/GameplayConstants.h"
#include "meta/LevelScreen.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "ui/AlertPopup.h"
#include "ui/AnimatedButton.h"
#include "ui/ScreenTransition.h"

#include <string>

namespace Quillaby
{

namespace
{

void SetShown(Platform::Behaviour* part, bool shown)
{
    if (part)
        part->GetGameObject().SetActive(shown);
}

void Lend(Platform::Gui::Image* star, const Platform::Render::Sprite* sprite)
{
    if (star)
        star->Sprite = sprite;
}

} // namespace

void LevelButton::Start()
{
    const std::string number = std::to_string(NumLevel);
    for (Platform::Gui::Label* label : {numLevelText, numLevelTextBlue, numLevelTextPink})
    {
        if (label)
            label->SetText(number);
    }
    const auto& prefs = GetServices().Get<Platform::IPrefs>();
    const int stored = prefs.GetInt(GameplayConstants::NextLevelPrefKey);
    const int frontier = stored == 0 ? 1 : stored;
    if (NumLevel == frontier)
        ShowCurrent();
    else if (NumLevel < frontier)
        ShowPlayed();
    else
        ShowLocked();
}

void LevelButton::ShowCurrent()
{
    buttonImage->Sprite = currentButtonSprite;
    for (Platform::Gui::Image* star : {star1, star2, star3})
        SetShown(star, false);
    SetShown(numLevelTextBlue, false);
}

void LevelButton::ShowPlayed()
{
    buttonImage->Sprite = playedButtonSprite;
    SetShown(numLevelTextPink, false);
    const int stars =
        GetServices().Get<Platform::IPrefs>().GetInt("level_stars_" + std::to_string(NumLevel));
    if (stars >= 1 && stars <= 3)
    {
        Lend(star1, yellowStarSprite);
        if (stars >= 2)
            Lend(star2, yellowStarSprite);
        if (stars == 3)
            Lend(star3, yellowStarSprite);
    }
}

void LevelButton::ShowLocked()
{
    if (auto* button = GetGameObject().GetComponentInChildren<AnimatedButton>(true))
        button->Interactable = false;
    buttonImage->Sprite = lockedButtonSprite;
    for (Platform::Behaviour* part : std::initializer_list<Platform::Behaviour*>{
             numLevelText, numLevelTextBlue, numLevelTextPink, star1, star2, star3})
        SetShown(part, false);
}

void LevelButton::OnButtonPressed()
{
    if (buttonImage->Sprite == lockedButtonSprite)
        return;
    Platform::GameObject* object = GetScene().Find(LevelScreen::ObjectName);
    auto* screen = object ? object->GetComponent<LevelScreen>() : nullptr;
    if (!screen)
        return;
    auto& prefs = GetServices().Get<Platform::IPrefs>();
    if (prefs.GetInt("num_lives") < 1)
    {
        screen->OpenPopup<Popup>("Popups/BuyLivesPopup");
        return;
    }
    const auto& resources = GetServices().Get<Platform::Resources>();
    if (!FileUtils::FileExists(resources, FileUtils::LevelPath(NumLevel)))
    {
        screen->OpenPopup<AlertPopup>("Popups/AlertPopup",
                                      [](AlertPopup& alert) { alert.SetText(MissingLevelText); });
        return;
    }
    // The level starts at once; the start-game popup will stand between.
    prefs.SetInt(GameplayConstants::LastSelectedLevelPrefKey, NumLevel);
    if (playTransition)
        playTransition->PerformTransition();
}

} // namespace Quillaby
