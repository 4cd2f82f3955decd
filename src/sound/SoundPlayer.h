#pragma once

#include <string_view>

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

class SoundSystem;

// The static entry point for sounds: forwards to the current scene's
// SoundSystem. Every screen calls Initialize on its first frame; until then,
// and after that SoundSystem is destroyed, the calls do nothing.
class SoundPlayer
{
public:
    static void Initialize(const Platform::Scene& scene);
    static void PlaySoundFx(std::string_view soundName);
    static void StopSoundFx(std::string_view soundName);
    static void SetSoundEnabled(bool soundEnabled);
    static void SetMusicEnabled(bool musicEnabled);

    static SoundSystem* Current() { return soundSystem; }
    // Called by a SoundSystem going away.
    static void Forget(const SoundSystem& system);

private:
    // One per thread: games played side by side (the bot's jobs) each sound
    // through their own scene.
    static inline thread_local SoundSystem* soundSystem = nullptr;
};

} // namespace Quillaby
