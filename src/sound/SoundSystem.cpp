/*
 * Resolves sound names to clips and plays them on pooled objects, subject to stored switches.
 * Awake fills in absent switches and builds the name map, and Start readies the pool. Each effect
 * then takes its own object from the pool, so several can sound together. Music is a separate
 * object that is only muted here.
 */
#include "sound/SoundSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "pools/ObjectPool.h"
#include "pools/PooledObject.h"
#include "sound/BackgroundMusic.h"
#include "sound/SoundFx.h"
#include "sound/SoundPlayer.h"

namespace Quillaby
{

using Platform::GameObject;
using Platform::IPrefs;
using Platform::Audio::AudioClip;
using Platform::Audio::AudioSource;

void SoundSystem::Awake()
{
    IPrefs& prefs = GetServices().Get<IPrefs>();
    // Only an absent key is set, so a saved 0 survives and a new player starts with sound and
    // music on.
    if (!prefs.HasKey(SoundEnabledKey))
        prefs.SetInt(SoundEnabledKey, 1);
    if (!prefs.HasKey(MusicEnabledKey))
        prefs.SetInt(MusicEnabledKey, 1);
    soundFxPool = GetComponent<ObjectPool>();
    for (const SoundCollection& collection : Collections)
    {
        for (const AudioClip* clip : collection.Sounds)
        {
            // The first clip of a name wins.
            if (clip)
                nameToSound.emplace(clip->Name, clip);
        }
    }
}

void SoundSystem::Start()
{
    if (soundFxPool)
        soundFxPool->Initialize();
}

void SoundSystem::OnDestroy()
{
    SoundPlayer::Forget(*this);
}

const AudioClip* SoundSystem::FindClip(std::string_view soundName) const
{
    // The map's std::less<> lets it search by string_view without building a string.
    const auto found = nameToSound.find(soundName);
    return found == nameToSound.end() ? nullptr : found->second;
}

void SoundSystem::PlaySoundFx(std::string_view soundName)
{
    if (const AudioClip* clip = FindClip(soundName))
        PlaySoundFx(clip);
}

void SoundSystem::PlaySoundFx(const AudioClip* clip)
{
    // Checked before GetObject, so no player leaves the pool without a clip to play. The switch is
    // read on each call and so applies from the next effect on.
    if (GetServices().Get<IPrefs>().GetInt(SoundEnabledKey) != 1 || !clip || !soundFxPool)
        return;
    if (auto* player = soundFxPool->GetObject().GetComponent<SoundFx>())
        player->Play(clip);
}

void SoundSystem::StopSoundFx(std::string_view soundName)
{
    const AudioClip* clip = FindClip(soundName);
    // Without a clip of that name no player can be playing it.
    if (!soundFxPool || !clip)
        return;
    // Players are gathered first and returned afterwards, so the walk over the children is over
    // before ReturnToPool changes their state.
    activePlayers.clear();
    GameObject& poolObject = soundFxPool->GetGameObject();
    for (int i = 0; i < poolObject.ChildCount(); ++i)
    {
        GameObject& child = poolObject.Child(i);
        // Inactive children are skipped: they may still hold the clip they played last.
        if (child.ActiveSelf() && child.GetComponent<SoundFx>())
            activePlayers.push_back(&child);
    }
    for (GameObject* player : activePlayers)
    {
        if (player->GetComponent<SoundFx>()->Clip() == clip)
            player->GetComponent<PooledObject>()->ReturnToPool();
    }
}

void SoundSystem::SetSoundEnabled(bool soundEnabled)
{
    // Only stores the switch; effects already sounding are left to finish.
    GetServices().Get<IPrefs>().SetInt(SoundEnabledKey, soundEnabled ? 1 : 0);
}

void SoundSystem::SetMusicEnabled(bool musicEnabled)
{
    // Stored before the search, so the choice is kept in a scene without music.
    GetServices().Get<IPrefs>().SetInt(MusicEnabledKey, musicEnabled ? 1 : 0);
    auto* music = GetScene().FindObjectOfType<BackgroundMusic>();
    if (!music)
        return;
    if (auto* source = music->GetComponent<AudioSource>())
        source->SetMute(!musicEnabled);
}

} // namespace Quillaby
