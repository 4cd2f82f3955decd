#pragma once

#include "core/GameConfiguration.h"
#include "platform/prefs/PrefsBatch.h"

namespace Quillaby
{

namespace Platform
{
class IPrefs;
} // namespace Platform

// The player's life count, kept only in the progress store ("num_lives"),
// always written within 0..MaxLives. One instance lives for the whole run,
// owned by the app; the store and the configuration must outlive it.
//
// Only CheckForFreeLives changes lives through these operations, because it
// must start or stop its countdown after each; everything else goes through
// the scene's CheckForFreeLives.
class LivesSystem
{
public:
    LivesSystem(Platform::IPrefs& prefs, const GameConfiguration& gameConfig);

    void AddLife() { AddLives(1); }
    // Lives that fell due while the game was closed; the sum stops at MaxLives.
    // The writes of `alongside` are stored in one batch with the count.
    void AddLives(long long count, Platform::PrefsBatch alongside = {});
    void RemoveLife(Platform::PrefsBatch alongside = {});
    void Refill();
    // Refill's write, for a caller that stores it with what paid for it.
    Platform::PrefsBatch RefillWrites() const;

    // The stored count (0 when absent); the store's values are brought into
    // range when the game starts (ProgressCheck).
    int NumLives() const;
    bool IsFull() const { return NumLives() >= gameConfig.MaxLives; }
    bool HasStoredLives() const;
    const GameConfiguration& GameConfig() const { return gameConfig; }

private:
    void Store(long long lives, Platform::PrefsBatch alongside = {});

    Platform::IPrefs& prefs;
    const GameConfiguration& gameConfig;
};

} // namespace Quillaby
