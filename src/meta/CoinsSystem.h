#pragma once

#include "core/GameConfiguration.h"
#include "meta/SubscriberList.h"

#include <functional>

namespace Quillaby
{

namespace Platform
{
class IPrefs;
class PrefsBatch;
} // namespace Platform

// The player's coin balance, kept only in the progress store ("num_coins"):
// every operation reads the store, computes and writes it back. One instance
// lives for the whole run, owned by the app and outliving scenes; the store and
// the configuration must outlive it.
//
// A widget subscribes on its first frame and keeps the Subscription as a
// member, which unsubscribes it when the widget is destroyed.
class CoinsSystem
{
public:
    using CoinsUpdated = std::function<void(int balance)>;

    CoinsSystem(Platform::IPrefs& prefs, const GameConfiguration& gameConfig);

    // Add coins; no cap but the int range. Subscribers are told the new balance.
    void BuyCoins(int amount);
    enum class Credit
    {
        Stored,
        // Credited, but the store keeps it for this run only.
        ThisRunOnly,
        // The balance cannot hold them all: nothing is credited nor written.
        PurseFull,
    };
    // A payment's coins, with the writes of `alongside` stored in one batch
    // with the balance: all of them survive a crash, or none.
    Credit BuyCoins(int amount, Platform::PrefsBatch alongside);
    // Take coins; the balance never goes below 0. This does not refuse: a
    // caller checks HasCoins first and opens the coin shop instead.
    void SpendCoins(int amount);
    // The same, with what the coins paid for (`alongside`) in one batch with
    // the balance. False when the store keeps them for this run only.
    bool SpendCoins(int amount, Platform::PrefsBatch alongside);

    // The balance; InitialCoins while the store has none yet, so a check made
    // before the first coin operation never sends the player to the shop.
    int NumCoins() const;
    bool HasCoins(int amount) const { return NumCoins() >= amount; }

    // Called with the new balance after each operation, synchronously, until
    // the Subscription is reset or destroyed.
    [[nodiscard]] Subscription Subscribe(CoinsUpdated callback)
    {
        return onCoinsUpdated.Subscribe(std::move(callback));
    }

private:
    bool Store(long long balance, Platform::PrefsBatch alongside);

    Platform::IPrefs& prefs;
    const GameConfiguration& gameConfig;
    SubscriberList<CoinsUpdated> onCoinsUpdated;
};

} // namespace Quillaby
