/*
 * Brings up the title screen and answers its buttons. Start lets the base screen set itself up,
 * makes sure the scene has a purchase manager, matches the button pictures to the stored switches,
 * and finally reopens the settings if a language change asked for it. The switches live in the
 * preferences, so nothing about them is cached here.
 */
#include "meta/HomeScreen.h"

#include "core/GameConfiguration.h"
#include "meta/CoinsSystem.h"
#include "meta/LanguageReload.h"
#include "meta/PurchaseManager.h"
#include "meta/SettingsPopup.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "sound/SoundSwitches.h"
#include "sound/SoundSystem.h"
#include "ui/SpriteSwapper.h"

#include <string>
#include <string_view>

namespace Quillaby
{

namespace
{

void Show(SpriteSwapper* swapper, const Platform::IPrefs& prefs, std::string_view key)
{
    // A value other than 1, such as an absent key's 0, shows the switch as off.
    if (swapper)
        swapper->SetEnabled(prefs.GetInt(key) == 1);
}

} // namespace

void HomeScreen::Start()
{
    BaseScreen::Start();
    PurchaseManager::EnsureExists(GetScene(), GetServices().Get<GameConfiguration>(),
                                  GetServices().Get<CoinsSystem>());
    UpdateButtons();
    if (auto* reload = GetServices().Find<LanguageReload>(); reload && reload->ReopenSettings)
    {
        // Cleared before opening, so the request is used up and a later start doesn't reopen the
        // settings.
        reload->ReopenSettings = false;
        OnSettingsButtonPressed();
    }
}

void HomeScreen::OnSettingsButtonPressed()
{
    OpenPopup<SettingsPopup>(std::string(Popup::ResourceFolder) + SettingsPopup::Name);
}

void HomeScreen::OnMusicButtonPressed()
{
    SoundSwitches::ToggleMusic(GetServices().Get<Platform::IPrefs>());
}

void HomeScreen::OnSoundButtonPressed()
{
    SoundSwitches::ToggleSound(GetServices().Get<Platform::IPrefs>());
}

void HomeScreen::UpdateButtons()
{
    const auto& prefs = GetServices().Get<Platform::IPrefs>();
    Show(musicButton, prefs, SoundSystem::MusicEnabledKey);
    Show(soundButton, prefs, SoundSystem::SoundEnabledKey);
}

} // namespace Quillaby
