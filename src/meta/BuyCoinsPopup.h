#pragma once

#include "meta/SubscriberList.h"
#include "ui/Popup.h"

#include <string>

namespace Quillaby::Platform
{
class GameObject;
struct Prefab;
} // namespace Quillaby::Platform

namespace Quillaby
{

struct GameConfiguration;
class CoinsSystem;
class CoinFlights;
class PurchasableItem;

// The coin shop: one entry per coin pack of the catalogue. Every coin change
// while it is open, whatever its cause, bursts coins from the entry bought last,
// flies them to the coin counter and plays "BuyCoinsButton".
class BuyCoinsPopup : public Popup
{
public:
    static constexpr const char* Name = "BuyCoinsPopup";
    static std::string Path() { return std::string(ResourceFolder) + Name; }

    const GameConfiguration* gameConfig = nullptr;
    Quillaby::CoinsSystem* coinsSystem = nullptr;
    // Where the entries go.
    Platform::GameObject* purchasableItems = nullptr;
    // One entry, carrying a PurchasableItem; the shop names its copies "Pack1", "Pack2"...
    const Platform::Prefab* purchasableItemPrefab = nullptr;
    CoinFlights* coinFlights = nullptr;

    Quillaby::CoinsSystem* CoinsSystem() const { return coinsSystem; }

    // Gives coins at once, without the store, for buttons wired in the assets.
    void OnBuyButtonPressed(int numCoins);
    void OnCloseButtonPressed() { Close(); }
    void SetCurrentPurchasableItem(PurchasableItem* item) { currentPurchasableItem = item; }
    PurchasableItem* CurrentPurchasableItem() const { return currentPurchasableItem; }
    // The store's own dialog shows that a purchase runs, so these show nothing.
    void OpenLoadingPopup() {}
    void CloseLoadingPopup() {}

    const char* ClassName() const override { return Name; }

protected:
    void Start() override;

private:
    void OnCoinsUpdated();

    PurchasableItem* currentPurchasableItem = nullptr;
    // Ends with the shop.
    Subscription subscription;
};

} // namespace Quillaby
