#pragma once

#include "core/GameConfiguration.h"

namespace Quillaby
{

namespace Platform
{
class IPrefs;
class PrefsBatch;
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
    void AddLives(long long count);
    void RemoveLife();
    void Refill();
    // Refill's write, for a caller that stores it with what paid for it.
    Platform::PrefsBatch RefillWrites() const;

    // The stored count as it stands (0 when absent): a value outside the range
    // is shown as it is, and corrected by the next change.
    int NumLives() const;
    bool IsFull() const { return NumLives() >= gameConfig.MaxLives; }
    bool HasStoredLives() const;
    const GameConfiguration& GameConfig() const { return gameConfig; }

private:
    void Store(long long lives);

    Platform::IPrefs& prefs;
    const GameConfiguration& gameConfig;
};

} // namespace Quillaby
