#include "meta/SettingsPopup.h"

#include "core/ProgressKeys.h"
#include "meta/HomeScreen.h"
#include "platform/gui/Image.h"
#include "platform/gui/Slider.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Services.h"
#include "sound/SoundPlayer.h"
#include "systems/HintSystem.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScreen.h"
#include "ui/ConfirmationPopup.h"

#include <string>

namespace Quillaby
{

namespace
{

// The slider's position as a stored switch: 0 or 1.
int Position(const Platform::Gui::Slider* slider)
{
    return slider ? int(slider->Value()) : 0;
}

void Show(Platform::Gui::Slider* slider, int value)
{
    if (slider)
        slider->SetValueWithoutNotify(float(value));
}

} // namespace

void SettingsPopup::Start()
{
    Popup::Start();
    const auto& prefs = GetServices().Get<Platform::IPrefs>();
    currentSound = prefs.GetInt(ProgressKeys::SoundEnabled);
    currentMusic = prefs.GetInt(ProgressKeys::MusicEnabled);
    Show(soundSlider, currentSound);
    Show(musicSlider, currentMusic);
    Show(hintSlider, HintSystem::IsEnabled(prefs) ? 1 : 0);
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

void SettingsPopup::OnResetProgressButtonPressed()
{
    if (!ParentScreen)
        return;
    BaseScreen* screen = ParentScreen;
    screen->OpenPopup<ConfirmationPopup>(std::string(ResourceFolder) + ConfirmationPopup::Name,
                                         [this, screen](ConfirmationPopup& confirmation)
                                         {
                                             confirmation.SetInfo(ResetTitle, ResetQuestion,
                                                                  [this, screen]
                                                                  {
                                                                      ResetProgress();
                                                                      screen->CloseCurrentPopup();
                                                                  });
                                         });
}

void SettingsPopup::ResetProgress()
{
    Platform::IPrefs& prefs = GetServices().Get<Platform::IPrefs>();
    Platform::PrefsBatch reset;
    reset.SetInt(ProgressKeys::LastSelectedLevel, 0).SetInt(ProgressKeys::NextLevel, 0);
    for (int level = 1; level <= ResetLevels; ++level)
        reset.DeleteKey(ProgressKeys::LevelStars(level));
    prefs.Apply(reset);
    if (resetProgressImage)
        resetProgressImage->Sprite = resetProgressDisabledSprite;
    if (resetProgressButton)
        resetProgressButton->Interactable = false;
}

void SettingsPopup::UpdateParentButtons()
{
    if (auto* home = dynamic_cast<HomeScreen*>(ParentScreen))
        home->UpdateButtons();
}

} // namespace Quillaby
