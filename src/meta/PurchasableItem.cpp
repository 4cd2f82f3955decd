/*
 * Fills one coin pack's entry in the shop and starts its purchase. Fill keeps a copy of the item
 * and sets the coins, badges, picture and price from it; a later press sends the copy's store id
 * to the controller held by the scene's PurchaseManager.
 */
#include "meta/PurchasableItem.h"

#include "meta/BuyCoinsPopup.h"
#include "meta/PurchaseManager.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"
#include "ui/UiParticles.h"

namespace Quillaby
{

namespace
{

void SetShown(Platform::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

void PurchasableItem::Fill(const IapItem& item)
{
    cachedItem = item;
    if (numCoinsText)
        numCoinsText->SetText(Platform::WithLocaleThousands(item.NumCoins));
    ShowBadges(item);
    ShowPicture(item.CoinIcon);
    ShowStorePrice(item.StoreId);
}

void PurchasableItem::ShowBadges(const IapItem& item)
{
    // A discount below 1 hides the badge and leaves its text as it was.
    SetShown(discount, item.Discount >= 1);
    if (item.Discount >= 1 && discountText)
        discountText->SetText(Platform::FormatText(
            // TRANSLATORS: a discount on a coin pack, as your language writes 20%.
            Platform::Tr("{0}%"), item.Discount));
    SetShown(mostPopular, item.MostPopular);
    // Most popular wins when an item carries both marks, so the two badges don't show together.
    SetShown(bestValue, !item.MostPopular && item.BestValue);
}

void PurchasableItem::ShowPicture(CoinIcon icon)
{
    const auto index = std::size_t(icon);
    // An icon outside the array or an empty slot keeps the present picture.
    if (!coinsImage || index >= coinIcons.size() || !coinIcons[index])
        return;
    coinsImage->Sprite = coinIcons[index];
    coinsImage->SetNativeSize();
}

void PurchasableItem::ShowStorePrice(const std::string& storeId)
{
    // The price is looked up once per Fill. Until the store knows the product, the label keeps its
    // earlier text.
    const auto* manager = GetScene().FindObjectOfType<PurchaseManager>();
    const auto* product =
        manager && manager->Controller ? manager->Controller->FindProduct(storeId) : nullptr;
    if (product && priceText)
        priceText->SetText(product->LocalizedPriceString);
}

void PurchasableItem::OnPurchaseButtonPressed()
{
    auto* manager = GetScene().FindObjectOfType<PurchaseManager>();
    // Without a controller no purchase can start, so no loading popup is opened either.
    if (!manager || !manager->Controller)
        return;
    manager->Controller->InitiatePurchase(cachedItem.StoreId);
    if (BuyCoinsPopup)
    {
        BuyCoinsPopup->SetCurrentPurchasableItem(this);
        BuyCoinsPopup->OpenLoadingPopup();
    }
}

void PurchasableItem::PlayCoinParticles()
{
    if (coinsParticles)
        coinsParticles->Play();
}

} // namespace Quillaby
