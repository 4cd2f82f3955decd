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
    Store(static_cast<long long>(NumCoins()) + amount);
}

void CoinsSystem::SpendCoins(int amount)
{
    Store(static_cast<long long>(NumCoins()) - amount);
}

int CoinsSystem::NumCoins() const
{
    return prefs.GetInt(ProgressKeys::NumCoins, gameConfig.InitialCoins);
}

void CoinsSystem::Store(long long balance)
{
    // A sum past the int range would wrap to a negative balance.
    const int stored =
        int(std::clamp(balance, 0LL, static_cast<long long>(std::numeric_limits<int>::max())));
    prefs.SetInt(ProgressKeys::NumCoins, stored);
    onCoinsUpdated.ForEach([stored](const CoinsUpdated& callback) { callback(stored); });
}

} // namespace Quillaby
