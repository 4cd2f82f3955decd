/*
 * Changes the balance by reading it from the store, doing the sum in a wider type and handing it
 * to Store, which clamps, writes and then notifies.
 */
#include "meta/CoinsSystem.h"

#include "core/ProgressKeys.h"
#include "platform/prefs/IPrefs.h"

#include <algorithm>
#include <limits>

namespace Quillaby
{

CoinsSystem::CoinsSystem(Platform::IPrefs& prefs, const GameConfiguration& gameConfig)
    : prefs(prefs), gameConfig(gameConfig)
{
}

void CoinsSystem::BuyCoins(int amount)
{
    BuyCoins(amount, Platform::PrefsBatch());
}

bool CoinsSystem::BuyCoins(int amount, Platform::PrefsBatch alongside)
{
    return Store(static_cast<long long>(NumCoins()) + amount, std::move(alongside));
}

void CoinsSystem::SpendCoins(int amount)
{
    Store(static_cast<long long>(NumCoins()) - amount, Platform::PrefsBatch());
}

int CoinsSystem::NumCoins() const
{
    return prefs.GetInt(ProgressKeys::NumCoins, gameConfig.InitialCoins);
}

// Spending 50 from a balance of 30 stores 0. The write precedes the callbacks, so a subscriber
// that calls NumCoins reads the store after it; they run even when the store returns false.
bool CoinsSystem::Store(long long balance, Platform::PrefsBatch alongside)
{
    // A sum past the int range would wrap to a negative balance.
    const int stored =
        int(std::clamp(balance, 0LL, static_cast<long long>(std::numeric_limits<int>::max())));
    const bool kept = prefs.Apply(alongside.SetInt(ProgressKeys::NumCoins, stored));
    onCoinsUpdated.ForEach([stored](const CoinsUpdated& callback) { callback(stored); });
    return kept;
}

} // namespace Quillaby
