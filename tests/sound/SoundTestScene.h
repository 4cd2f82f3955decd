#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "pools/PoolTestEngine.h"
#include "sound/SoundFx.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundSystem.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillaby
{

struct SoundClipStore
{
    // Stable addresses: collections and sources point at them. Kept in a base
    // so the clips outlive the scene.
    std::deque<Platform::Audio::AudioClip> clips;
};

// A scene with a SoundSystem over short named clips (each `ClipSeconds`
// long) and SoundPlayer pointed at it. What was played is in Audio.Records().
struct SoundTestScene : SoundClipStore, PoolTestEngine
{
    static constexpr float ClipSeconds = 0.25f;

    using StoredInt = std::pair<std::string_view, int>;

    // `stored` is written to the store before the scene is built.
    explicit SoundTestScene(std::initializer_list<std::string_view> names,
                            std::initializer_list<StoredInt> stored = {})
    {
        for (const auto& [key, value] : stored)
            Prefs.SetInt(key, value);
        SoundCollection collection;
        for (std::string_view name : names)
        {
            clips.push_back(
                {std::string(name), std::vector<std::int16_t>(std::size_t(
                                        ClipSeconds * Platform::Audio::AudioClip::SampleRate))});
            collection.Sounds.push_back(&clips.back());
        }
        Platform::Prefab system{"SoundSystem", [collection](Platform::GameObject& root)
                                {
                                    auto& pool = root.AddComponent<ObjectPool>();
                                    pool.Prefab = Player();
                                    pool.InitialSize = 1;
                                    root.AddComponent<SoundSystem>().Collections = {collection};
                                }};
        Sounds = Scene().Instantiate(system).GetComponent<SoundSystem>();
        SoundPlayer::Initialize(Scene());
    }

    static Platform::Prefab Player()
    {
        return {"SoundFx", [](Platform::GameObject& root)
                {
                    root.AddComponent<Platform::Audio::AudioSource>();
                    root.AddComponent<SoundFx>();
                }};
    }

    std::vector<std::string> PlayedNames() const
    {
        std::vector<std::string> names;
        for (const auto& record : Audio.Records())
            names.push_back(record.Clip);
        return names;
    }

    // Players of the pool now in use.
    int BusyPlayers() const
    {
        const Platform::GameObject& pool = Sounds->SoundFxPool()->GetGameObject();
        int busy = 0;
        for (int i = 0; i < pool.ChildCount(); ++i)
            busy += pool.Child(i).ActiveSelf() ? 1 : 0;
        return busy;
    }

    SoundSystem* Sounds = nullptr;
};

} // namespace Quillaby
