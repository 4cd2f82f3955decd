/*
 * Mirrors the lives and the countdown of CheckForFreeLives in a heart, a count, a time text and a
 * button. Start draws the count and the button, then subscribes, and the first callback fills in
 * the rest. Without a checker nothing is drawn and the button does nothing.
 */
#include "meta/BuyLivesWidget.h"

#include "core/GameConfiguration.h"
#include "meta/BuyLivesPopup.h"
#include "meta/CheckForFreeLives.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/scene/Scene.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"
#include "ui/BaseScreen.h"

#include <string>

namespace Quillaby
{

void BuyLivesWidget::Start()
{
    freeLivesChecker = GetScene().FindObjectOfType<CheckForFreeLives>();
    if (!freeLivesChecker)
        return;
    const int lives = freeLivesChecker->NumLives();
    shownLives.Show(numLivesText, lives);
    if (buttonImage)
        buttonImage->Sprite =
            lives == gameConfig->MaxLives ? disabledButtonSprite : enabledButtonSprite;
    // The checker calls one of these callbacks before Subscribe returns, so freeLivesChecker must
    // be set by now, and `subscription` is not assigned yet during that first call.
    subscription =
        freeLivesChecker->Subscribe({[this](Platform::TimeSpan remaining, int count)
                                     { OnLivesCountdownUpdated(remaining, count); },
                                     [this](int count) { OnLivesCountdownFinished(count); }});
}

void BuyLivesWidget::ShowLives(int lives)
{
    shownLives.Show(numLivesText, lives);
    if (lifeImage)
        lifeImage->Sprite = lives != 0 ? enabledLifeSprite : disabledLifeSprite;
}

void BuyLivesWidget::OnLivesCountdownUpdated(Platform::TimeSpan remaining, int lives)
{
    // With the prefix "Next life in " and 65 seconds left, the text reads "Next life in 01:05".
    if (timeToNextLifeText)
        timeToNextLifeText->SetText(CountdownPrefix + Platform::MinutesSeconds(remaining));
    ShowLives(lives);
    if (buttonImage)
        buttonImage->Sprite =
            lives == gameConfig->MaxLives ? disabledButtonSprite : enabledButtonSprite;
}

void BuyLivesWidget::OnLivesCountdownFinished(int lives)
{
    if (timeToNextLifeText)
        timeToNextLifeText->SetText(Platform::Tr(CheckForFreeLives::FullText));
    ShowLives(lives);
    // No comparison with MaxLives here: the checker makes this call when no countdown runs, which
    // is its state with full lives.
    if (buttonImage)
        buttonImage->Sprite = disabledButtonSprite;
}

void BuyLivesWidget::OnBuyButtonPressed()
{
    // Full lives too: the popup says "Full" rather than nothing happening.
    if (!freeLivesChecker)
        return;
    auto* screen = GetScene().FindObjectOfType<BaseScreen>();
    // A second press while the popup is open finds it in the scene and opens no other.
    if (screen && !GetScene().FindObjectOfType<BuyLivesPopup>())
        screen->OpenPopup<BuyLivesPopup>(BuyLivesPopup::Path());
}

} // namespace Quillaby
