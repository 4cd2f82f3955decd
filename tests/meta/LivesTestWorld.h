#pragma once

#include "core/GameConfiguration.h"
#include "core/ProgressKeys.h"
#include "meta/CheckForFreeLives.h"
#include "meta/CoinsSystem.h"
#include "meta/LivesSystem.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/util/ManualClock.h"

#include <cmath>
#include <optional>

namespace Quillaby
{

// The shared objects of one run over a given store, on a clock that stands
// still unless Run moves it with game time or the test moves it by hand.
// Five lives, one back every 600 s, a refill for 150 of the 300 first coins.
struct LivesTestWorld
{
    static GameConfiguration Config()
    {
        GameConfiguration config;
        config.MaxLives = 5;
        config.TimeToNextLife = 600;
        config.LivesRefillCost = 150;
        config.InitialCoins = 300;
        return config;
    }

    static Platform::DateTime Start()
    {
        return {2026, 3, 14, 9, 30, 0, Platform::DateTime::Kind::Utc};
    }

    explicit LivesTestWorld(Platform::IPrefs& prefs, Platform::DateTime now = Start())
        : Prefs(prefs), Clock(now)
    {
        auto& services = Engine.GetServices();
        services.Provide<Platform::IPrefs>(Prefs);
        services.Provide<Platform::IClock>(Clock);
        services.Provide(GameConfig);
        services.Provide(Coins);
        services.Provide(Lives);
    }

    // A scene's checker, made now: it catches up at once.
    CheckForFreeLives& Open()
    {
        Platform::GameObject& object = Engine.ActiveScene().CreateObject("FreeLives");
        Checker = &object.AddComponent<CheckForFreeLives>();
        return *Checker;
    }

    // The scene ends: its checker goes.
    void Close()
    {
        Engine.ActiveScene().Destroy(Checker->GetGameObject());
        Engine.Step(0.0f);
        Checker = nullptr;
    }

    // A frame step close to the usual one that the clock's ticks hold exactly.
    static constexpr float Step = 1.0f / 64.0f;

    // Frames of game time, the clock keeping pace.
    void Run(double seconds, float step = Step)
    {
        for (double done = 0.0; done < seconds - 1e-9; done += step)
            Frame(step);
    }

    void Frame(float step = Step)
    {
        Clock.Advance(Platform::TimeSpan(std::llround(double(step) * 1e7)));
        Engine.Step(step);
    }

    void StoreDueIn(Platform::TimeSpan fromNow)
    {
        Prefs.SetString(ProgressKeys::NextLifeTime, (Clock.Now() + fromNow).ToBinaryText());
    }

    // Seconds from now to the stored due moment; no value when none is readable.
    std::optional<double> StoredDueIn() const
    {
        const auto due =
            Platform::DateTime::FromBinaryText(Prefs.GetString(ProgressKeys::NextLifeTime));
        if (!due)
            return std::nullopt;
        return (due->ToUniversalTime() - Clock.UtcNow()).TotalSeconds();
    }

    Platform::IPrefs& Prefs;
    Platform::ManualClock Clock;
    GameConfiguration GameConfig = Config();
    CoinsSystem Coins{Prefs, GameConfig};
    LivesSystem Lives{Prefs, GameConfig};
    Platform::Engine Engine;
    CheckForFreeLives* Checker = nullptr;
};

} // namespace Quillaby
