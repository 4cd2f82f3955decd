/*
 * Offers one powerup pack for coins and carries out the purchase. Start takes the board's input
 * lock and opens the top canvas, and the listener it puts on OnClose undoes both. Initialize
 * stores the type and the button that the buy handler later works from. A purchase either spends
 * coins, stores the new count and updates the button, or opens the coin shop, whose closing opens
 * this popup again for the same type and button.
 */
#include "game/BuyPowerupsPopup.h"

#include "core/GameConfiguration.h"
#include "core/PowerupFacts.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "game/PowerupButton.h"
#include "meta/BuyCoinsPopup.h"
#include "meta/CoinsSystem.h"
#include "platform/ecs/World.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Services.h"
#include "platform/util/Translation.h"
#include "sound/SoundPlayer.h"
#include "systems/PlayerInputSystem.h"

#include <fmt/format.h>
#include <string>

namespace Quillaby
{

void BuyPowerupsPopup::Start()
{
    Popup::Start();
    auto* input = GetServices().Get<Platform::Ecs::World>().FindSystem<PlayerInputSystem>();
    auto* screen = dynamic_cast<GameScreen*>(ParentScreen);
    if (!screen || !input)
        return;
    // Read before LockInput, or the popup would see its own lock and never release the board on
    // closing.
    inputWasLocked = input->IsInputLocked();
    input->LockInput();
    // The balance beside the price.
    screen->OpenTopCanvas();
    OnClose.AddListener(
        [this, input, screen]
        {
            screen->CloseTopCanvas();
            if (!inputWasLocked)
                input->UnlockInput();
        });
}

void BuyPowerupsPopup::Initialize(PowerupType type, PowerupButton* button)
{
    powerupType = type;
    powerupButton = button;
    const auto index = std::size_t(type);
    if (powerupImage && index < powerupSprites.size())
        powerupImage->Sprite = powerupSprites[index];
    // Such a type leaves the texts as they were, though the type and the button are already
    // stored.
    if (index >= powerupSprites.size())
        return;
    const PowerupFacts& texts = FactsOf(type);
    if (powerupNameText)
        powerupNameText->SetText(Platform::Tr(texts.Name));
    if (powerupDescriptionText)
        powerupDescriptionText->SetText(Platform::Tr(texts.Description));
    if (powerupAmountText)
        powerupAmountText->SetText(fmt::format("x{0}", GetPowerupAmount(type)));
    if (powerupPriceText)
        powerupPriceText->SetText(std::to_string(GetPowerupCost(type)));
}

// The popup closes whatever the outcome, and its members are still read after Close(), so closing
// must not destroy it at once. Without a GameScreen as parent nothing is bought.
void BuyPowerupsPopup::OnBuyButtonPressed()
{
    auto& prefs = GetServices().Get<Platform::IPrefs>();
    const std::string key = ProgressKeys::NumBoosters(int(powerupType));
    const int owned = prefs.GetInt(key);
    auto* screen = dynamic_cast<GameScreen*>(ParentScreen);
    Close();
    if (!screen)
        return;
    const int price = GetPowerupCost(powerupType);
    auto& coins = GetServices().Get<CoinsSystem>();
    if (!coins.HasCoins(price))
    {
        // The listeners capture the type and the button by value, not `this`, because this popup
        // is already closed when the shop closes.
        screen->OpenPopup<BuyCoinsPopup>(
            std::string(ResourceFolder) + BuyCoinsPopup::Name,
            [screen, type = powerupType, button = powerupButton](BuyCoinsPopup& shop)
            {
                shop.OnClose.AddListener(
                    [screen, type, button]
                    {
                        screen->OpenPopup<BuyPowerupsPopup>(Path(),
                                                            [type, button](BuyPowerupsPopup& popup)
                                                            { popup.Initialize(type, button); });
                    });
            });
        return;
    }
    // The stored count is a total, not the pack: 2 owned and a pack of 3 store 5.
    const int bought = owned + GetPowerupAmount(powerupType);
    coins.SpendCoins(price, Platform::PrefsBatch().SetInt(key, bought));
    SoundPlayer::PlaySoundFx("BuyCoinsButton");
    if (powerupButton)
        powerupButton->UpdateAmount(bought);
}

// The facts hold a pointer to a configuration member, so gameConfig must be set before any price
// is asked for.
int BuyPowerupsPopup::GetPowerupCost(PowerupType type) const
{
    return gameConfig->*FactsOf(type).Price;
}

int BuyPowerupsPopup::GetPowerupAmount(PowerupType type) const
{
    return gameConfig->*FactsOf(type).Amount;
}

} // namespace Quillaby
