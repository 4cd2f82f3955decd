#include "meta/HomeScreen.h"

#include "platform/prefs/IPrefs.h"
#include "platform/scene/Services.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundSystem.h"
#include "ui/SpriteSwapper.h"

#include <string_view>

namespace Quillaby
{

namespace
{

// Flips a stored switch; answers whether it is now on.
bool Flip(Platform::IPrefs& prefs, std::string_view key)
{
    const int was = prefs.GetInt(key);
    prefs.SetInt(key, 1 - was);
    return was == 0;
}

void Show(SpriteSwapper* swapper, const Platform::IPrefs& prefs, std::string_view key)
{
    if (swapper)
        swapper->SetEnabled(prefs.GetInt(key) == 1);
}

} // namespace

void HomeScreen::Start()
{
    BaseScreen::Start();
    UpdateButtons();
}

void HomeScreen::OnSettingsButtonPressed()
{
    OpenPopup<Popup>("Popups/SettingsPopup");
}

void HomeScreen::OnMusicButtonPressed()
{
    SoundPlayer::SetMusicEnabled(
        Flip(GetServices().Get<Platform::IPrefs>(), SoundSystem::MusicEnabledKey));
}

void HomeScreen::OnSoundButtonPressed()
{
    SoundPlayer::SetSoundEnabled(
        Flip(GetServices().Get<Platform::IPrefs>(), SoundSystem::SoundEnabledKey));
}

void HomeScreen::UpdateButtons()
{
    const auto& prefs = GetServices().Get<Platform::IPrefs>();
    Show(musicButton, prefs, SoundSystem::MusicEnabledKey);
    Show(soundButton, prefs, SoundSystem::SoundEnabledKey);
}

} // namespace Quillaby
