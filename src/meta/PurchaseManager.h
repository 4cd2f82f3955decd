#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/services/IStoreListener.h"

#include <set>
#include <string>

namespace Quillaby
{

struct GameConfiguration;
class CoinsSystem;

// The game's side of the store: registers the coin packs once per run, turns
// each paid purchase into coins exactly once and tells the open shop how a
// purchase went. It outlives scene changes, as the store's listener must.
//
// A purchase's coins and its transaction are stored in one batch, and only
// then is the purchase acknowledged; a purchase the store delivers again after
// a crash is recognised by its transaction and acknowledged without paying.
class PurchaseManager : public Platform::Behaviour, public Platform::Commerce::IStoreListener
{
public:
    static constexpr const char* ObjectName = "PurchaseManager";

    const GameConfiguration* GameConfig = nullptr;
    Quillaby::CoinsSystem* CoinsSystem = nullptr;
    // The ready store; null until it is initialised, and for good when it fails.
    Platform::Commerce::IStoreController* Controller = nullptr;

    // The scene's manager, made (and kept across scenes) when there is none.
    static PurchaseManager& EnsureExists(Platform::Scene& scene, const GameConfiguration& config,
                                         Quillaby::CoinsSystem& coins);

    static std::string
    GetPurchaseFailureReasonString(Platform::Commerce::PurchaseFailureReason reason);

    void OnInitialized(Platform::Commerce::IStoreController& controller) override;
    void OnInitializeFailed(const std::string& reason) override;
    Platform::Commerce::PurchaseProcessingResult
    ProcessPurchase(const Platform::Commerce::StorePurchase& purchase) override;
    void OnPurchaseFailed(const Platform::Commerce::StoreProduct& product,
                          Platform::Commerce::PurchaseFailureReason reason) override;

protected:
    void Start() override;

private:
    void TellTheShop(const std::string& message);

    // Transactions of unknown products already reported, so each is reported once.
    std::set<std::string> reportedUnknown;
};

} // namespace Quillaby
