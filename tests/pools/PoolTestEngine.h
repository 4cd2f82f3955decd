#pragma once

#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/util/Random.h"
#include "pools/ObjectPool.h"

#include <string>
#include <utility>

namespace Quillaby
{

// A headless engine with the services pooled objects reach for (store, random,
// silent audio), and a helper that puts a pool over a template in its scene.
// The services are declared before the engine so they outlive its scene.
struct PoolTestEngine
{
    PoolTestEngine()
    {
        Engine.GetServices().Provide<Platform::IPrefs>(Prefs);
        Engine.GetServices().Provide(Random);
        Engine.GetServices().Provide<Platform::Audio::IAudioBackend>(Audio);
    }

    Platform::Scene& Scene() { return Engine.ActiveScene(); }

    ObjectPool& MakePool(Platform::Prefab prefab, int initialSize = 0)
    {
        Platform::GameObject& object = Scene().CreateObject(prefab.Name + "Pool");
        auto& pool = object.AddComponent<ObjectPool>();
        pool.Prefab = std::move(prefab);
        pool.InitialSize = initialSize;
        return pool;
    }

    // A template with nothing on it but its name.
    static Platform::Prefab Plain(std::string name)
    {
        return {std::move(name), [](Platform::GameObject&) {}};
    }

    Platform::InMemoryPrefs Prefs;
    Platform::Random Random{7};
    Platform::Audio::NullAudioBackend Audio;
    Platform::Engine Engine;
};

} // namespace Quillaby
