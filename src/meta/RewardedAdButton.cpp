/*
 * Shows a video through the ad service and, once it is reported as finished, adds the configured
 * coins and opens a popup naming the amount.
 */
#include "meta/RewardedAdButton.h"

#include "core/GameConfiguration.h"
#include "meta/CoinsSystem.h"
#include "meta/LevelScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/services/IAdvertisingService.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"
#include "ui/AlertPopup.h"

namespace Quillaby
{

using Platform::Commerce::AdShowResult;

void RewardedAdButton::ShowAd()
{
    if (!Ads())
        return;
    // The video may end after a scene change took the button.
    Ads()->Show(placementId,
                [self = GetGameObject().Ref(), this](AdShowResult result)
                {
                    // The captured this is used only while the object reference still resolves;
                    // otherwise the result is dropped.
                    if (self.Get())
                        HandleShowResult(result);
                });
}

void RewardedAdButton::HandleShowResult(AdShowResult result)
{
    // Any other result pays nothing and opens no popup.
    if (result != AdShowResult::Finished)
        return;
    const int coins = gameConfig->RewardedAdCoins;
    coinsSystem->BuyCoins(coins);
    // The coins are already added here, so without a level screen only the message is left out.
    if (levelScreen)
        levelScreen->OpenPopup<AlertPopup>(
            std::string(Popup::ResourceFolder) + AlertPopup::Name,
            [coins](AlertPopup& alert)
            {
                alert.SetText(Platform::FormatText(
                    Platform::TrPlural("You earned {0} coins!", "You earned {0} coins!", coins),
                    coins));
            });
}

} // namespace Quillaby
