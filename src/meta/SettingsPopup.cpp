/*
 * Shows the stored preferences on the settings controls and writes each change back at once, so
 * there is no separate save step. Start fills the controls; after that a handler reads its
 * control, stores the value and, where something running depends on it, passes it on to the sound
 * player, the motion settings or the UI system. A language change loads the scene again, and a
 * progress reset waits for a confirmation opened on the parent screen.
 */
#include "meta/SettingsPopup.h"

#include "core/ProgressKeys.h"
#include "meta/HomeScreen.h"
#include "meta/LanguageReload.h"
#include "platform/anim/MotionSettings.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/Slider.h"
#include "platform/gui/UiSystem.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Services.h"
#include "platform/util/Translation.h"
#include "sound/SoundPlayer.h"
#include "systems/HintSystem.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScreen.h"
#include "ui/ConfirmationPopup.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace Quillaby
{

namespace
{

// The slider's position as a stored switch: 0 or 1.
int Position(const Platform::Gui::Slider* slider)
{
    // The cast drops the fraction, so 0.9 still gives 0; a missing slider reads as 0 too.
    return slider ? int(slider->Value()) : 0;
}

void Show(Platform::Gui::Slider* slider, int value)
{
    // Without the notification, filling the sliders in Start does not come back as a change made
    // by the player.
    if (slider)
        slider->SetValueWithoutNotify(float(value));
}

struct TextSizeStep
{
    float Scale;
    // Kept untranslated; ShowTextSize translates it when it is shown, so it follows the current
    // language.
    const char* Name;
};

// TRANSLATORS: the three text sizes of the settings.
constexpr TextSizeStep TextSizes[] = {
    {1.0f, Platform::TrNoop("Normal")},
    {1.2f, Platform::TrNoop("Large")},
    {1.4f, Platform::TrNoop("Larger")},
};
constexpr int TextSizeCount = int(std::size(TextSizes));

// The stored step, brought into range.
int TextSizeStepOf(const Platform::IPrefs& prefs)
{
    // With three sizes a stored 7 becomes 2 and a stored -1 becomes 0, so the result can index
    // TextSizes directly.
    return std::clamp(prefs.GetInt(ProgressKeys::TextSize), 0, TextSizeCount - 1);
}

} // namespace

float SettingsPopup::TextScale(const Platform::IPrefs& prefs)
{
    return TextSizes[TextSizeStepOf(prefs)].Scale;
}

bool SettingsPopup::ReducesMotion(const Platform::IPrefs& prefs)
{
    return prefs.GetInt(ProgressKeys::ReduceMotion) == 1;
}

void SettingsPopup::Start()
{
    Popup::Start();
    const auto& prefs = GetServices().Get<Platform::IPrefs>();
    currentSound = prefs.GetInt(ProgressKeys::SoundEnabled);
    currentMusic = prefs.GetInt(ProgressKeys::MusicEnabled);
    Show(soundSlider, currentSound);
    Show(musicSlider, currentMusic);
    Show(hintSlider, HintSystem::IsEnabled(prefs) ? 1 : 0);
    Show(reduceMotionSlider, ReducesMotion(prefs) ? 1 : 0);
    ShowTextSize();
}

void SettingsPopup::ShowTextSize()
{
    // Reads the step from the preferences, not from a member, so a new step must be stored before
    // this is called.
    if (textSizeText)
        textSizeText->SetText(
            Platform::Tr(TextSizes[TextSizeStepOf(GetServices().Get<Platform::IPrefs>())].Name));
}

void SettingsPopup::OnReduceMotionSliderValueChanged()
{
    GetServices().Get<Platform::IPrefs>().SetInt(ProgressKeys::ReduceMotion,
                                                 Position(reduceMotionSlider));
    // The service is optional: without it the choice is still stored. With it, effects that ask
    // IsMotionReduced follow the new value without a restart.
    if (auto* motion = GetServices().Find<Platform::Anim::MotionSettings>())
        motion->Reduced = Position(reduceMotionSlider) == 1;
}

void SettingsPopup::OnTextSizeButtonPressed()
{
    Platform::IPrefs& prefs = GetServices().Get<Platform::IPrefs>();
    // Wraps at the end: 0 goes to 1, 1 to 2 and 2 back to 0. A stored value above the range counts
    // as the last step, so it also goes to 0.
    const int next = (TextSizeStepOf(prefs) + 1) % TextSizeCount;
    prefs.SetInt(ProgressKeys::TextSize, next);
    // TextScale reads the preference just written; going from step 0 to 1 makes the scale 1.2.
    GetServices().Get<Platform::Gui::UiSystem>().SetTextScale(TextScale(prefs));
    ShowTextSize();
}

void SettingsPopup::OnSoundSliderValueChanged()
{
    currentSound = Position(soundSlider);
    SoundPlayer::SetSoundEnabled(currentSound == 1);
    GetServices().Get<Platform::IPrefs>().SetInt(ProgressKeys::SoundEnabled, currentSound);
    UpdateParentButtons();
}

void SettingsPopup::OnMusicSliderValueChanged()
{
    currentMusic = Position(musicSlider);
    SoundPlayer::SetMusicEnabled(currentMusic == 1);
    GetServices().Get<Platform::IPrefs>().SetInt(ProgressKeys::MusicEnabled, currentMusic);
    UpdateParentButtons();
}

void SettingsPopup::OnHintSliderValueChanged()
{
    GetServices().Get<Platform::IPrefs>().SetInt(ProgressKeys::HintEnabled, Position(hintSlider));
}

void SettingsPopup::OnLanguageButtonPressed()
{
    const std::vector<std::string> languages = Platform::AvailableLanguages();
    const auto current = std::find(languages.begin(), languages.end(), Platform::CurrentLanguage());
    // The last language, and a current one that is not in the list, both lead to the first entry.
    // The end test comes first because current + 1 is not valid at the end, and front() needs at
    // least one language.
    const std::string& next = current == languages.end() || current + 1 == languages.end()
                                  ? languages.front()
                                  : *(current + 1);
    Platform::SetLanguage(next);
    // Stores what CurrentLanguage reports after the switch, not the requested name, so the
    // preference matches the language in use.
    GetServices().Get<Platform::IPrefs>().SetString(ProgressKeys::Language,
                                                    Platform::CurrentLanguage());
    // Set before the scene is loaded again, because this popup does not carry over to tell the new
    // home screen to reopen it.
    if (auto* reload = GetServices().Find<LanguageReload>())
        reload->ReopenSettings = true;
    GetServices().Get<Platform::SceneManager>().LoadScene(GetScene().Name());
}

void SettingsPopup::OnResetProgressButtonPressed()
{
    if (!ParentScreen)
        return;
    BaseScreen* screen = ParentScreen;
    screen->OpenPopup<ConfirmationPopup>(std::string(ResourceFolder) + ConfirmationPopup::Name,
                                         [this, screen](ConfirmationPopup& confirmation)
                                         {
                                             confirmation.SetInfo(Platform::Tr(ResetTitle),
                                                                  Platform::Tr(ResetQuestion),
                                                                  [this, screen]
                                                                  {
                                                                      // The reset runs before the confirmation closes, so
                                                                      // the button and the done line have already changed
                                                                      // when the settings are in front again.
                                                                      ResetProgress();
                                                                      screen->CloseCurrentPopup();
                                                                  });
                                         });
}

void SettingsPopup::ResetProgress()
{
    Platform::IPrefs& prefs = GetServices().Get<Platform::IPrefs>();
    // Gathers the changes so that the level marks and the stars go to the preferences in a single
    // Apply.
    Platform::PrefsBatch reset;
    reset.SetInt(ProgressKeys::LastSelectedLevel, 0).SetInt(ProgressKeys::NextLevel, 0);
    // Levels count from 1 and the bound is included, so the stars of levels 1 to 30 are deleted.
    for (int level = 1; level <= ResetLevels; ++level)
        reset.DeleteKey(ProgressKeys::LevelStars(level));
    prefs.Apply(reset);
    // The sprite changes only the look; turning off Interactable below is what stops another
    // press.
    if (resetProgressImage)
        resetProgressImage->Sprite = resetProgressDisabledSprite;
    if (resetProgressButton)
        resetProgressButton->Interactable = false;
    if (resetDoneText)
    {
        resetDoneText->SetText(Platform::Tr(ResetDone));
        resetDoneText->GetGameObject().SetActive(true);
    }
}

void SettingsPopup::UpdateParentButtons()
{
    // The cast gives null for a missing parent as well as for another kind of screen, and then
    // there are no buttons to update.
    if (auto* home = dynamic_cast<HomeScreen*>(ParentScreen))
        home->UpdateButtons();
}

} // namespace Quillaby
