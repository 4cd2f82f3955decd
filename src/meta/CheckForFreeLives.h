#pragma once

#include "meta/SubscriberList.h"
#include "platform/prefs/PrefsBatch.h"
#include "platform/scene/Behaviour.h"
#include "platform/util/DateTime.h"
#include "platform/util/TimeSpan.h"
#include "platform/util/Translation.h"

#include <functional>
#include <optional>
#include <string>

namespace Quillaby
{

struct GameConfiguration;
class CoinsSystem;
class LivesSystem;

namespace Platform
{
class IClock;
class IPrefs;
} // namespace Platform

// Gives lost lives back, one every TimeToNextLife seconds, counting the time the
// game was closed. One in every scene that shows or changes lives; it takes the
// store, the clock (IClock), the configuration, LivesSystem and CoinsSystem
// from the scene's Services, which must provide them before it is created.
//
// When created it catches up from the due moment kept in "next_life_time";
// then, each frame, it counts down on the clock, so the countdown keeps time
// however the frames run (the idle window loop steps game time only a frame
// at a time). A due moment further away than TimeToNextLife (the clock set
// back, a damaged value) is brought to TimeToNextLife, and lives below the
// maximum with no readable due moment start a fresh countdown.
//
// The UI either reads NumLives / CountdownText each frame or subscribes; every
// change of lives goes through AddLife, RemoveLife and RefillLives here.
class CheckForFreeLives : public Platform::Behaviour
{
public:
    // TRANSLATORS: shown instead of the time to the next life when all lives are there.
    static constexpr const char* FullText = Platform::TrNoop("Full");

    // Either callback may be empty.
    struct Listener
    {
        std::function<void(Platform::TimeSpan remaining, int lives)> OnCountdownUpdated;
        std::function<void(int lives)> OnCountdownFinished;
    };

    enum class RefillResult
    {
        Refilled,
        // Nothing spent: the caller sends the player to the coin shop.
        NotEnoughCoins,
        // Nothing spent: there is nothing to refill.
        LivesFull,
    };

    // Brings the new listener (and the others) up to date at once: the
    // countdown when one runs, else the finish callback. Lasts until the
    // Subscription is reset or destroyed.
    [[nodiscard]] Subscription Subscribe(Listener listener);

    void AddLife();
    // The life a player loses on leaving or restarting a level.
    void RemoveLife();
    // Lives to the maximum for LivesRefillCost coins, when the coins suffice.
    RefillResult RefillLives();

    int NumLives() const;
    bool IsRunningCountdown() const { return isRunningCountdown; }
    // The remaining time in whole seconds, rounded up, as shown; no value
    // without a countdown.
    std::optional<int> NextLifeIn() const;
    // FullText without a countdown, else the remaining "mm:ss".
    std::string CountdownText() const;

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    void CatchUp();
    void StartCountdown(int timeToNextLife);
    // The countdown shown from `due`, already stored.
    void ShowCountdown(int timeToNextLife);
    void StopCountdown();
    // The next life due `seconds` from now, as a write to store with the lives
    // it follows: apart, a kill between them would grant lives again from a
    // stale moment, or none.
    Platform::PrefsBatch DueIn(int seconds);
    bool FullAfter(long long change) const;
    // Stores now plus `seconds` as the due moment.
    void SetTimeToNextLife(int seconds);
    std::optional<Platform::DateTime> StoredDue() const;
    // The lives due between `due` and now, and the countdown to the next.
    void GrantDueLives(Platform::DateTime now);
    // Raises the shown seconds of the countdown to the clock's.
    void Tick(Platform::DateTime now);
    void NotifyUpdated() const;
    void NotifyFinished() const;
    Platform::TimeSpan TimeToNextLife() const;

    const GameConfiguration* gameConfig = nullptr;
    LivesSystem* livesSystem = nullptr;
    CoinsSystem* coinsSystem = nullptr;
    Platform::IPrefs* prefs = nullptr;
    const Platform::IClock* clock = nullptr;
    SubscriberList<Listener> listeners;
    bool isRunningCountdown = false;
    // The remaining whole seconds, as last shown.
    Platform::TimeSpan timeSpan;
    // UTC.
    Platform::DateTime due;
};

} // namespace Quillaby
