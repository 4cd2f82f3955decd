/*
 * Sells a full refill of lives and then resumes what the player was doing. With too few coins a
 * press closes this popup and opens the coin shop, whose closing opens a new lives popup with the
 * same AfterRefill. With enough coins the refill goes through CheckForFreeLives, the popup closes
 * and AfterRefill runs.
 */
#include "meta/BuyLivesPopup.h"

#include "core/GameConfiguration.h"
#include "meta/BuyCoinsPopup.h"
#include "meta/CheckForFreeLives.h"
#include "meta/CoinsSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScreen.h"
#include "ui/UiParticles.h"

#include <string>

namespace Quillaby
{

void BuyLivesPopup::Start()
{
    Popup::Start();
    // Without a checker in the scene the button stays enabled, but a press with enough coins then
    // returns before anything is spent.
    const auto* checker = GetScene().FindObjectOfType<CheckForFreeLives>();
    if (checker && checker->NumLives() >= gameConfig->MaxLives)
        DisableRefillButton();
    if (refillCostText)
        refillCostText->SetText(std::to_string(gameConfig->LivesRefillCost));
}

void BuyLivesPopup::DisableRefillButton()
{
    if (refillButtonImage)
        refillButtonImage->Sprite = refillButtonDisabledSprite;
    if (refillButton)
        refillButton->Interactable = false;
}

void BuyLivesPopup::OnRefillButtonPressed()
{
    if (!GetServices().Get<CoinsSystem>().HasCoins(gameConfig->LivesRefillCost))
    {
        BaseScreen* screen = ParentScreen;
        if (!screen)
            return;
        screen->CloseCurrentPopup();
        // These callbacks run after this popup has been closed, so they hold the screen and a copy
        // of AfterRefill instead of `this`.
        screen->OpenPopup<BuyCoinsPopup>(std::string(ResourceFolder) + BuyCoinsPopup::Name,
                                         [screen, after = AfterRefill](BuyCoinsPopup& shop)
                                         {
                                             shop.OnClose.AddListener(
                                                 [screen, after]
                                                 {
                                                     screen->OpenPopup<BuyLivesPopup>(
                                                         Path(), [after](BuyLivesPopup& popup)
                                                         { popup.AfterRefill = after; });
                                                 });
                                         });
        return;
    }
    auto* checker = GetScene().FindObjectOfType<CheckForFreeLives>();
    if (!checker)
        return;
    checker->RefillLives();
    if (livesParticles)
        livesParticles->Play();
    DisableRefillButton();
    // Taken out of the member before Close, so that the call below does not depend on the popup
    // any more. It runs last, when whatever it starts finds this popup already told to close.
    const std::function<void()> after = std::move(AfterRefill);
    Close();
    if (after)
        after();
}

} // namespace Quillaby
