/*
 * Keeps one moment, `due`, at which the next life falls, and derives the countdown from the clock
 * against it. CatchUp settles the time since the last run, then Update ticks; both hand an expired
 * moment to GrantDueLives. A countdown runs while lives are missing and stops once they are full.
 * When lives and `due` change together they are written in one batch, and listeners are told after
 * the write.
 */
#include "meta/CheckForFreeLives.h"

#include "core/GameConfiguration.h"
#include "core/ProgressKeys.h"
#include "meta/CoinsSystem.h"
#include "meta/LivesSystem.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Services.h"
#include "platform/util/Format.h"
#include "platform/util/IClock.h"
#include "platform/util/Translation.h"

#include <algorithm>
#include <cassert>

namespace Quillaby
{

using Platform::DateTime;
using Platform::TimeSpan;

namespace
{

// Rounding up keeps the display above 0 until the time is really out: 4.2 seconds left show as 5,
// exactly 4 as 4. Adding a second less one tick before the division does this for positive spans,
// the only ones Tick passes.
TimeSpan WholeSecondsRoundedUp(TimeSpan span)
{
    const std::int64_t seconds =
        (span.Ticks() + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond;
    return TimeSpan::FromSeconds(seconds);
}

} // namespace

void CheckForFreeLives::Awake()
{
    Platform::Services& services = GetServices();
    gameConfig = &services.Get<GameConfiguration>();
    livesSystem = &services.Get<LivesSystem>();
    coinsSystem = &services.Get<CoinsSystem>();
    prefs = &services.Get<Platform::IPrefs>();
    clock = &services.Get<Platform::IClock>();
    assert(gameConfig->TimeToNextLife > 0 && "the configuration reader refuses other values");
    CatchUp();
}

void CheckForFreeLives::CatchUp()
{
    // A first run has no stored lives and starts full, so this comes before the test for full
    // lives.
    if (!livesSystem->HasStoredLives())
        livesSystem->Refill();
    if (livesSystem->IsFull())
        return;
    const std::optional<DateTime> stored = StoredDue();
    if (!stored)
    {
        // Without it the lives would never come back.
        StartCountdown(gameConfig->TimeToNextLife);
        return;
    }
    due = *stored;
    const DateTime now = clock->UtcNow();
    if (due > now)
    {
        // Counts anew from now, for one period at most. With a period of 1800, a moment 600
        // seconds ahead goes on at 600 and one 5000 ahead starts at 1800. The cap comes before the
        // cast, so a far-off moment still fits an int.
        StartCountdown(
            int(std::min<std::int64_t>((due - now).WholeSeconds(), gameConfig->TimeToNextLife)));
        return;
    }
    GrantDueLives(now);
}

std::optional<DateTime> CheckForFreeLives::StoredDue() const
{
    if (!prefs->HasKey(ProgressKeys::NextLifeTime))
        return std::nullopt;
    const auto stored = DateTime::FromBinaryText(prefs->GetString(ProgressKeys::NextLifeTime));
    if (!stored)
        return std::nullopt;
    // DueIn writes local time, while `due` and the clock are in UTC, so the value is converted
    // before it is compared.
    return stored->ToUniversalTime();
}

// Expects `now` at or after `due`. With a period of 1800 and `due` 4000 seconds ago, 4000 / 1800 +
// 1 = 3 lives are granted, and the next one is 1800 - 400 = 1400 seconds away.
void CheckForFreeLives::GrantDueLives(DateTime now)
{
    const std::int64_t elapsed = (now - due).WholeSeconds();
    const std::int64_t period = gameConfig->TimeToNextLife;
    isRunningCountdown = false;
    // The 1 is the life that fell due at `due` itself.
    const std::int64_t granted = elapsed / period + 1;
    // Capping at MaxLives does not change the answer while the lives are not negative, and keeps
    // the sum small after a long absence.
    if (FullAfter(std::min<std::int64_t>(granted, gameConfig->MaxLives)))
    {
        livesSystem->AddLives(granted);
        StopCountdown();
        return;
    }
    // Between 1 and the whole period, never 0, so the new countdown cannot expire at the moment it
    // starts.
    const int left = int(period - elapsed % period);
    livesSystem->AddLives(granted, DueIn(left));
    ShowCountdown(left);
}

bool CheckForFreeLives::FullAfter(long long change) const
{
    return livesSystem->NumLives() + change >= gameConfig->MaxLives;
}

void CheckForFreeLives::Update(float)
{
    if (isRunningCountdown)
        Tick(clock->UtcNow());
}

void CheckForFreeLives::Tick(DateTime now)
{
    TimeSpan remaining = due - now;
    if (remaining > TimeToNextLife())
    {
        // The clock was set back while the game ran.
        SetTimeToNextLife(gameConfig->TimeToNextLife);
        remaining = TimeToNextLife();
    }
    if (remaining <= TimeSpan())
    {
        GrantDueLives(now);
        return;
    }
    const TimeSpan shown = WholeSecondsRoundedUp(remaining);
    // Update comes every frame, but listeners are told only when the whole second shown changes.
    if (shown != timeSpan)
    {
        timeSpan = shown;
        NotifyUpdated();
    }
}

// For a countdown that starts with no change of lives. Where lives change too, the callers pass
// DueIn to LivesSystem and then call ShowCountdown alone.
void CheckForFreeLives::StartCountdown(int timeToNextLife)
{
    SetTimeToNextLife(timeToNextLife);
    ShowCountdown(timeToNextLife);
}

void CheckForFreeLives::ShowCountdown(int timeToNextLife)
{
    timeSpan = TimeSpan::FromSeconds(timeToNextLife);
    isRunningCountdown = true;
    NotifyUpdated();
}

// The stored due moment stays behind: CatchUp does not read it while lives are full, and the next
// countdown writes a fresh one.
void CheckForFreeLives::StopCountdown()
{
    isRunningCountdown = false;
    NotifyFinished();
}

void CheckForFreeLives::SetTimeToNextLife(int seconds)
{
    prefs->Apply(DueIn(seconds));
}

// Moves `due` at once but only returns the write, so the caller must apply the batch or the store
// falls behind the running countdown.
Platform::PrefsBatch CheckForFreeLives::DueIn(int seconds)
{
    due = clock->UtcNow() + TimeSpan::FromSeconds(seconds);
    return Platform::PrefsBatch().SetString(ProgressKeys::NextLifeTime,
                                            due.ToLocalTime().ToBinaryText());
}

void CheckForFreeLives::AddLife()
{
    const bool full = FullAfter(1);
    if (!full && !isRunningCountdown)
    {
        livesSystem->AddLives(1, DueIn(gameConfig->TimeToNextLife));
        ShowCountdown(gameConfig->TimeToNextLife);
        return;
    }
    // A running countdown keeps its due moment: a life gained in between does not restart the
    // wait.
    livesSystem->AddLife();
    if (full)
        StopCountdown();
    else
        NotifyUpdated();
}

void CheckForFreeLives::RemoveLife()
{
    // With a maximum of 5, going from 5 to 4 finds no countdown and starts one for a whole period;
    // going from 4 to 3 leaves the running one as it is.
    const bool full = FullAfter(-1);
    if (!full && !isRunningCountdown)
    {
        livesSystem->RemoveLife(DueIn(gameConfig->TimeToNextLife));
        ShowCountdown(gameConfig->TimeToNextLife);
        return;
    }
    livesSystem->RemoveLife();
    if (!full)
        NotifyUpdated();
}

CheckForFreeLives::RefillResult CheckForFreeLives::RefillLives()
{
    if (livesSystem->IsFull())
        return RefillResult::LivesFull;
    if (!coinsSystem->HasCoins(gameConfig->LivesRefillCost))
        return RefillResult::NotEnoughCoins;
    // Balance and lives go into one batch, so a crash cannot keep the payment without the refill.
    // Coin subscribers are called inside this line, before the lives listeners hear of it from
    // StopCountdown.
    coinsSystem->SpendCoins(gameConfig->LivesRefillCost, livesSystem->RefillWrites());
    StopCountdown();
    return RefillResult::Refilled;
}

Subscription CheckForFreeLives::Subscribe(Listener listener)
{
    Subscription subscription = listeners.Subscribe(std::move(listener));
    if (isRunningCountdown)
        NotifyUpdated();
    else
        NotifyFinished();
    return subscription;
}

int CheckForFreeLives::NumLives() const
{
    return livesSystem->NumLives();
}

std::optional<int> CheckForFreeLives::NextLifeIn() const
{
    if (!isRunningCountdown)
        return std::nullopt;
    return int(timeSpan.WholeSeconds());
}

std::string CheckForFreeLives::CountdownText() const
{
    return isRunningCountdown ? Platform::MinutesSeconds(timeSpan) : Platform::Tr(FullText);
}

void CheckForFreeLives::NotifyUpdated() const
{
    // Read once, so that every listener of this round gets the same count even if a callback
    // changes the lives.
    const int lives = NumLives();
    listeners.ForEach(
        [this, lives](const Listener& listener)
        {
            if (listener.OnCountdownUpdated)
                listener.OnCountdownUpdated(timeSpan, lives);
        });
}

void CheckForFreeLives::NotifyFinished() const
{
    const int lives = NumLives();
    listeners.ForEach(
        [lives](const Listener& listener)
        {
            if (listener.OnCountdownFinished)
                listener.OnCountdownFinished(lives);
        });
}

TimeSpan CheckForFreeLives::TimeToNextLife() const
{
    return TimeSpan::FromSeconds(gameConfig->TimeToNextLife);
}

} // namespace Quillaby
