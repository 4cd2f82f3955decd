/*
 * Builds the coin shop's entries from the catalogue and turns each change of the balance into the
 * purchase effects. Each entry gets a pointer back to the shop, and the one held in
 * currentPurchasableItem is where OnCoinsUpdated starts the particles and the flight.
 */
#include "meta/BuyCoinsPopup.h"

#include "core/GameConfiguration.h"
#include "meta/CoinFlights.h"
#include "meta/CoinsSystem.h"
#include "meta/PurchasableItem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "sound/SoundPlayer.h"

namespace Quillaby
{

void BuyCoinsPopup::Start()
{
    Popup::Start();
    subscription = coinsSystem->Subscribe([this](int) { OnCoinsUpdated(); });
    int number = 0;
    for (const IapItem& item : gameConfig->IapItems)
    {
        Platform::GameObject& entry =
            GetScene().Instantiate(*purchasableItemPrefab, purchasableItems);
        entry.SetName("Pack" + std::to_string(++number));
        if (auto* purchasable = entry.GetComponent<PurchasableItem>())
        {
            purchasable->BuyCoinsPopup = this;
            purchasable->Fill(item);
        }
    }
}

void BuyCoinsPopup::OnBuyButtonPressed(int numCoins)
{
    coinsSystem->BuyCoins(numCoins);
}

void BuyCoinsPopup::OnCoinsUpdated()
{
    // Null until SetCurrentPurchasableItem is called: coins that come before that, for example
    // through OnBuyButtonPressed, only play the sound.
    if (currentPurchasableItem)
    {
        currentPurchasableItem->PlayCoinParticles();
        if (coinFlights)
            coinFlights->Fly(currentPurchasableItem->GetGameObject());
    }
    SoundPlayer::PlaySoundFx("BuyCoinsButton");
}

} // namespace Quillaby
