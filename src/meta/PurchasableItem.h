#pragma once

#include "core/IapItem.h"
#include "core/PlatformParts.h"
#include "platform/scene/Behaviour.h"

#include <array>

namespace Quillaby
{

class BuyCoinsPopup;
class UiParticles;

// One coin pack in the shop: its coins, its badges, its picture and the
// store's price; pressing it starts the store's purchase.
class PurchasableItem : public Platform::Behaviour
{
public:
    static constexpr std::size_t CoinIconCount = 6;

    Quillaby::BuyCoinsPopup* BuyCoinsPopup = nullptr;
    Platform::GameObject* mostPopular = nullptr;
    Platform::GameObject* bestValue = nullptr;
    Platform::GameObject* discount = nullptr;
    Platform::Gui::Label* discountText = nullptr;
    Platform::Gui::Label* numCoinsText = nullptr;
    Platform::Gui::Label* priceText = nullptr;
    Platform::Gui::Image* coinsImage = nullptr;
    // Indexed by CoinIcon.
    std::array<const Platform::Render::Sprite*, CoinIconCount> coinIcons{};
    UiParticles* coinsParticles = nullptr;

    void Fill(const IapItem& item);
    void OnPurchaseButtonPressed();
    void PlayCoinParticles();

    const IapItem& CachedItem() const { return cachedItem; }

private:
    void ShowBadges(const IapItem& item);
    void ShowPicture(CoinIcon icon);
    void ShowStorePrice(const std::string& storeId);

    IapItem cachedItem;
};

} // namespace Quillaby
