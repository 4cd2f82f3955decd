#pragma once

#include "core/ProgressKeys.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Behaviour.h"
#include "sound/SoundCollection.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby
{

class ObjectPool;

// The scene's sound effects: every clip of Collections by name, played on
// pooled SoundFx players (the ObjectPool on the same object), and the two
// switches "sound_enabled" and "music_enabled" of the progress store.
class SoundSystem : public Platform::Behaviour
{
public:
    static constexpr std::string_view SoundEnabledKey = ProgressKeys::SoundEnabled;
    static constexpr std::string_view MusicEnabledKey = ProgressKeys::MusicEnabled;

    // Set while the object is built: the names are read when it is created.
    std::vector<SoundCollection> Collections;

    // Nothing is played for a name no collection holds.
    void PlaySoundFx(std::string_view soundName);
    // Plays only while "sound_enabled" is exactly 1.
    void PlaySoundFx(const Platform::Audio::AudioClip* clip);
    // Ends at once every player now playing the clip of that name.
    void StopSoundFx(std::string_view soundName);
    void SetSoundEnabled(bool soundEnabled);
    // Mutes or unmutes the BackgroundMusic, which keeps its place in the track.
    void SetMusicEnabled(bool musicEnabled);

    // Null for a name no collection holds.
    const Platform::Audio::AudioClip* FindClip(std::string_view soundName) const;
    ObjectPool* SoundFxPool() const { return soundFxPool; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ObjectPool* soundFxPool = nullptr;
    std::map<std::string, const Platform::Audio::AudioClip*, std::less<>> nameToSound;
    std::vector<Platform::GameObject*> activePlayers;
};

} // namespace Quillaby
