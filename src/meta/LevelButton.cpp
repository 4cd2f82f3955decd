/*
 * Draws one level's button on the map and handles a press on it. Start asks LevelFrontier for the
 * level's state and stars, and one of the three Show methods then swaps the sprite and hides the
 * parts that state doesn't use. A press passes through checks in order, locked, map screen, lives,
 * level file, and ends in one popup at most, opened on the LevelScreen.
 */
#include "meta/LevelButton.h"

#include "core/FileUtils.h"
#include "core/ProgressKeys.h"
#include "meta/BuyLivesPopup.h"
#include "meta/LevelFrontier.h"
#include "meta/LevelScreen.h"
#include "meta/StartGamePopup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/util/Translation.h"
#include "ui/AlertPopup.h"
#include "ui/AnimatedButton.h"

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
    // The number goes into the three labels whatever the state; the Show methods then hide the
    // ones that don't belong.
    for (Platform::Gui::Label* label : {numLevelText, numLevelTextBlue, numLevelTextPink})
    {
        if (label)
            label->SetText(number);
    }
    const auto look = LevelFrontier::LookOf(GetServices().Get<Platform::IPrefs>(), NumLevel);
    SetShown(lockImage, look.State == LevelFrontier::LevelState::Locked);
    switch (look.State)
    {
    case LevelFrontier::LevelState::Current:
        ShowCurrent();
        break;
    case LevelFrontier::LevelState::Played:
        ShowPlayed(look.Stars);
        break;
    case LevelFrontier::LevelState::Locked:
        ShowLocked();
        break;
    }
}

void LevelButton::ShowCurrent()
{
    // The pink number stays for the current level, while a played one keeps the blue.
    buttonImage->Sprite = currentButtonSprite;
    for (Platform::Gui::Image* star : {star1, star2, star3})
        SetShown(star, false);
    SetShown(numLevelTextBlue, false);
}

void LevelButton::ShowPlayed(int stars)
{
    buttonImage->Sprite = playedButtonSprite;
    SetShown(numLevelTextPink, false);
    Platform::Gui::Image* earned[] = {star1, star2, star3};
    // LookOf limits stars to 0..3, which keeps i inside the three-element array. With 2 stars,
    // star1 and star2 turn yellow and star3 keeps the sprite it was given in the scene.
    for (int i = 0; i < stars; ++i)
        Lend(earned[i], yellowStarSprite);
}

void LevelButton::ShowLocked()
{
    if (auto* button = GetGameObject().GetComponentInChildren<AnimatedButton>(true))
        button->Interactable = false;
    buttonImage->Sprite = lockedButtonSprite;
    // The number stays, with the lock: the player sees which level waits.
    for (Platform::Behaviour* part : std::initializer_list<Platform::Behaviour*>{
             numLevelTextBlue, numLevelTextPink, star1, star2, star3})
        SetShown(part, false);
}

void LevelButton::OnButtonPressed()
{
    // The sprite doubles as the locked flag, since no state is stored. The locked sprite must
    // therefore differ from the current and played ones, or playable levels would ignore presses.
    if (buttonImage->Sprite == lockedButtonSprite)
        return;
    Platform::GameObject* object = GetScene().Find(LevelScreen::ObjectName);
    auto* screen = object ? object->GetComponent<LevelScreen>() : nullptr;
    if (!screen)
        return;
    auto& prefs = GetServices().Get<Platform::IPrefs>();
    if (prefs.GetInt(ProgressKeys::NumLives) < 1)
    {
        // After a refill the press runs again from the top, so the lives are read afresh and the
        // player goes on to the start popup without a second press.
        screen->OpenPopup<BuyLivesPopup>(BuyLivesPopup::Path(), [this](BuyLivesPopup& popup)
                                         { popup.AfterRefill = [this] { OnButtonPressed(); }; });
        return;
    }
    const auto& resources = GetServices().Get<Platform::Resources>();
    if (!FileUtils::FileExists(resources, FileUtils::LevelPath(NumLevel)))
    {
        screen->OpenPopup<AlertPopup>("Popups/AlertPopup", [](AlertPopup& alert)
                                      { alert.SetText(Platform::Tr(MissingLevelText)); });
        return;
    }
    // The number is captured by value, so this callback doesn't reach back into the button.
    screen->OpenPopup<StartGamePopup>(StartGamePopup::Path(),
                                      [number = NumLevel](StartGamePopup& popup)
                                      { popup.LoadLevelData(number); });
}

} // namespace Quillaby
