/*
 * Connects the platform's store to the player's coins. EnsureExists creates one manager that
 * survives scene loads, Start hands the store the product ids, and OnInitialized keeps the
 * controller the shop buys through. The store then reports through ProcessPurchase or
 * OnPurchaseFailed. A purchase is completed once its coins and its paid mark are stored, and
 * otherwise left pending so that it can be delivered again.
 */
#include "meta/PurchaseManager.h"

#include "core/GameConfiguration.h"
#include "core/ProgressKeys.h"
#include "meta/BuyCoinsPopup.h"
#include "meta/CoinsSystem.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/services/IStoreService.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"
#include "ui/AlertPopup.h"
#include "ui/BaseScreen.h"

#include <algorithm>
#include <cstdio>

namespace Quillaby
{

using namespace Platform::Commerce;
using Platform::GameObject;

PurchaseManager& PurchaseManager::EnsureExists(Platform::Scene& scene,
                                               const GameConfiguration& config,
                                               Quillaby::CoinsSystem& coins)
{
    // A manager carried over from an earlier scene is returned unchanged, with the configuration
    // and coins it was first given.
    if (auto* existing = scene.FindObjectOfType<PurchaseManager>())
        return *existing;
    GameObject& object = scene.CreateObject(ObjectName);
    // At once: a scene load before its first frame must not take it.
    scene.DontDestroyOnLoad(object);
    auto& manager = object.AddComponent<PurchaseManager>();
    // Both are kept as pointers, so they must live as long as the manager, across scene loads.
    // Start and ProcessPurchase use them without a null check.
    manager.GameConfig = &config;
    manager.CoinsSystem = &coins;
    return manager;
}

void PurchaseManager::Start()
{
    auto* store = GetServices().Find<IStoreService>();
    // With no store service nothing is initialized, and the game runs on without purchases.
    if (!store)
        return;
    std::vector<std::string> productIds;
    for (const IapItem& item : GameConfig->IapItems)
        productIds.push_back(item.StoreId);
    store->Initialize(productIds, *this);
}

void PurchaseManager::OnInitialized(IStoreController& controller)
{
    Controller = &controller;
}

// Leaves Controller as it was. While that is null, the shop's items show no store price and ignore
// presses.
void PurchaseManager::OnInitializeFailed(const std::string& /*reason*/) {}

PurchaseProcessingResult PurchaseManager::ProcessPurchase(const StorePurchase& purchase)
{
    auto& prefs = GetServices().Get<Platform::IPrefs>();
    // The mark belongs to the transaction, not the product, so the same pack can be bought again
    // while a second delivery of one payment adds no coins.
    const std::string paidKey = ProgressKeys::PaidPurchase(purchase.TransactionId);
    if (prefs.HasKey(paidKey))
        return PurchaseProcessingResult::Complete;
    const auto& items = GameConfig->IapItems;
    const auto item =
        std::find_if(items.begin(), items.end(),
                     [&](const IapItem& entry) { return entry.StoreId == purchase.ProductId; });
    // The store may deliver a pending purchase repeatedly; the set of reported ids limits the log
    // to one line per transaction in a run.
    if (item == items.end())
    {
        // Acknowledging it would consume a payment that gave nothing.
        if (reportedUnknown.insert(purchase.TransactionId).second)
            std::fprintf(stderr,
                         "Store: purchase %s of \"%s\", which no coin pack sells, is left "
                         "pending\n",
                         purchase.TransactionId.c_str(), purchase.ProductId.c_str());
        return PurchaseProcessingResult::Pending;
    }
    // The paid mark travels with the coins so that the two are stored together. Stored apart, a
    // game closed in between could pay twice, or mark a purchase paid without its coins.
    const auto credit = CoinsSystem->BuyCoins(
        item->NumCoins, Platform::PrefsBatch().SetString(paidKey, purchase.ProductId));
    if (credit == CoinsSystem::Credit::PurseFull)
    {
        // Consuming it would take a payment that gave nothing; it waits for room.
        TellTheShop(Platform::FormatText(
            Platform::TrPlural(
                "Your purse is full: the {0} coins you bought will be added once you spend some.",
                "Your purse is full: the {0} coins you bought will be added once you spend some.",
                item->NumCoins),
            item->NumCoins));
        return PurchaseProcessingResult::Pending;
    }
    // Reached whether or not the coins could be stored, since the player has them in this run
    // either way.
    TellTheShop(Platform::FormatText(
        Platform::TrPlural("You purchased {0} coins!", "You purchased {0} coins!", item->NumCoins),
        item->NumCoins));
    // Coins kept for this run only are paid again by the next start's
    // redelivery, unless the file then holds them; this run knows it paid.
    return credit == CoinsSystem::Credit::Stored ? PurchaseProcessingResult::Complete
                                                 : PurchaseProcessingResult::Pending;
}

// The player's own cancel is no error: the shop just takes its wait away.
void PurchaseManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason)
{
    if (reason == PurchaseFailureReason::UserCancelled)
    {
        if (auto* shop = GetScene().FindObjectOfType<BuyCoinsPopup>())
            shop->CloseLoadingPopup();
        return;
    }
    TellTheShop(Platform::FormatText(
        // TRANSLATORS: {0} is the coin pack's title, {1} the reason, one of the texts ending in
        // ".".
        Platform::Tr("There was an error when purchasing {0}: {1}"), product.LocalizedTitle,
        GetPurchaseFailureReasonString(reason)));
}

void PurchaseManager::TellTheShop(const std::string& message)
{
    // A purchase may be delivered while the shop isn't open. The message is then dropped, but the
    // result returned to the store stays the same.
    auto* shop = GetScene().FindObjectOfType<BuyCoinsPopup>();
    if (!shop)
        return;
    // Closed before the parent screen is checked, so the shop stops waiting even where no alert
    // can be shown.
    shop->CloseLoadingPopup();
    if (!shop->ParentScreen)
        return;
    // The message is captured by copy, so the callback doesn't depend on the caller's string.
    shop->ParentScreen->OpenPopup<AlertPopup>(std::string(Popup::ResourceFolder) + AlertPopup::Name,
                                              [message](AlertPopup& alert)
                                              { alert.SetText(message); });
}

std::string PurchaseManager::GetPurchaseFailureReasonString(PurchaseFailureReason reason)
{
    // There is no default case, which lets a compiler warn when a new reason isn't handled.
    // Unknown and values outside the enum both reach the text below.
    switch (reason)
    {
    case PurchaseFailureReason::PurchasingUnavailable:
        return Platform::Tr("Purchasing is not available.");
    case PurchaseFailureReason::ExistingPurchasePending:
        return Platform::Tr("Existing purchase pending.");
    case PurchaseFailureReason::ProductUnavailable:
        return Platform::Tr("Product is not available.");
    case PurchaseFailureReason::SignatureInvalid:
        return Platform::Tr("Invalid signature.");
    case PurchaseFailureReason::UserCancelled:
        return Platform::Tr("User cancelled.");
    case PurchaseFailureReason::PaymentDeclined:
        return Platform::Tr("Payment was declined.");
    case PurchaseFailureReason::DuplicateTransaction:
        return Platform::Tr("Duplicate transaction.");
    case PurchaseFailureReason::Unknown:
        break;
    }
    return Platform::Tr("Unknown error.");
}

} // namespace Quillaby
