/*
 * Shows the coin balance and holds a new one back while an alert covers the open shop. Start
 * stores the initial balance if there is none, shows the current one and subscribes. From then on
 * Show either passes a balance to shownCoins or parks it in `waiting`, and Update releases it.
 */
#include "meta/BuyCoinsWidget.h"

#include "core/GameConfiguration.h"
#include "core/ProgressKeys.h"
#include "meta/BuyCoinsPopup.h"
#include "meta/CoinsSystem.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/util/Format.h"
#include "ui/BaseScreen.h"

#include <string>

namespace Quillaby
{

void BuyCoinsWidget::Start()
{
    auto& prefs = GetServices().Get<Platform::IPrefs>();
    if (!prefs.HasKey(ProgressKeys::NumCoins))
        prefs.SetInt(ProgressKeys::NumCoins, gameConfig->InitialCoins);
    shownCoins.Show(numCoinsText, coinsSystem->NumCoins());
    subscription = coinsSystem->Subscribe([this](int coins) { Show(coins); });
}

void BuyCoinsWidget::Update(float)
{
    if (!waiting || IsShopCovered())
        return;
    // Only the newest balance is parked: if it goes from 100 to 150 and then 200 while covered,
    // the label counts straight to 200.
    shownCoins.Show(numCoinsText, *waiting);
    waiting.reset();
}

void BuyCoinsWidget::Show(int coins)
{
    // With the shop open the count waits for the next frame at least: the
    // purchase that brings the coins opens its alert right after them.
    if (GetScene().FindObjectOfType<BuyCoinsPopup>())
        waiting = coins;
    else
        shownCoins.Show(numCoinsText, coins);
}

bool BuyCoinsWidget::IsShopCovered() const
{
    // A closed shop counts as not covered, so a parked balance is still shown after the shop is
    // gone.
    const auto* shop = GetScene().FindObjectOfType<BuyCoinsPopup>();
    return shop && !shop->IsOnTop();
}

void BuyCoinsWidget::OnBuyButtonPressed()
{
    auto* screen = GetScene().FindObjectOfType<BaseScreen>();
    if (screen && !GetScene().FindObjectOfType<BuyCoinsPopup>())
        screen->OpenPopup<BuyCoinsPopup>(std::string(Popup::ResourceFolder) + BuyCoinsPopup::Name);
}

} // namespace Quillaby
