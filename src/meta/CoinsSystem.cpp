/*
 * Computes each new coin balance from the stored one. Buying and spending both end in Store, which
 * limits the balance, writes it with the caller's batch and then tells the subscribers. Sums are
 * made in long long, so that one beyond the int range is seen before it is narrowed.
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
    Store(static_cast<long long>(NumCoins()) + amount, Platform::PrefsBatch());
}

CoinsSystem::Credit CoinsSystem::BuyCoins(int amount, Platform::PrefsBatch alongside)
{
    const long long balance = static_cast<long long>(NumCoins()) + amount;
    // With 2147483647 coins, one more is refused here before anything is written; the overload
    // without a batch would limit the sum in Store instead.
    if (balance > std::numeric_limits<int>::max())
        return Credit::PurseFull;
    return Store(balance, std::move(alongside)) ? Credit::Stored : Credit::ThisRunOnly;
}

void CoinsSystem::SpendCoins(int amount)
{
    SpendCoins(amount, Platform::PrefsBatch());
}

bool CoinsSystem::SpendCoins(int amount, Platform::PrefsBatch alongside)
{
    return Store(static_cast<long long>(NumCoins()) - amount, std::move(alongside));
}

int CoinsSystem::NumCoins() const
{
    return prefs.GetInt(ProgressKeys::NumCoins, gameConfig.InitialCoins);
}

bool CoinsSystem::Store(long long balance, Platform::PrefsBatch alongside)
{
    // A sum past the int range would wrap to a negative balance.
    const int stored =
        int(std::clamp(balance, 0LL, static_cast<long long>(std::numeric_limits<int>::max())));
    const bool kept = prefs.Apply(alongside.SetInt(ProgressKeys::NumCoins, stored));
    // Subscribers are told even when `kept` is false, since the balance still counts for this run.
    onCoinsUpdated.ForEach([stored](const CoinsUpdated& callback) { callback(stored); });
    return kept;
}

} // namespace Quillaby
