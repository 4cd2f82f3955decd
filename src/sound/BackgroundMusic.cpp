/*
 * Keeps the music object alive across scene loads and mutes its audio source at the start if the
 * stored setting turns music off.
 */
#include "sound/BackgroundMusic.h"

#include "platform/audio/AudioSource.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "sound/SoundSystem.h"

namespace Quillaby
{

void BackgroundMusic::Awake()
{
    GetScene().DontDestroyOnLoad(GetGameObject());
    const Platform::IPrefs& prefs = GetServices().Get<Platform::IPrefs>();
    // HasKey comes first so that a missing setting never counts as muted, whatever GetInt gives
    // for it.
    const bool mutedInStore = prefs.HasKey(SoundSystem::MusicEnabledKey) &&
                              prefs.GetInt(SoundSystem::MusicEnabledKey) == 0;
    auto* source = GetComponent<Platform::Audio::AudioSource>();
    if (mutedInStore && source)
        source->SetMute(true);
}

} // namespace Quillaby
