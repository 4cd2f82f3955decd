#pragma once

#include "meta/SubscriberList.h"
#include "platform/scene/Behaviour.h"
#include "platform/util/Format.h"
#include "ui/CountingNumber.h"

namespace Quillaby::Platform::Gui
{
class Label;
}

namespace Quillaby
{

struct GameConfiguration;
class CoinsSystem;

// The coin balance on a screen, kept up to date (counting to each new
// balance), and the way to the coin shop.
class BuyCoinsWidget : public Platform::Behaviour
{
public:
    const GameConfiguration* gameConfig = nullptr;
    CoinsSystem* coinsSystem = nullptr;
    Platform::Gui::Label* numCoinsText = nullptr;

    void OnBuyButtonPressed();

protected:
    void Start() override;

private:
    void Show(int coins);

    // Ends with the widget.
    Subscription subscription;
    CountingNumber shownCoins{[](int coins) { return Platform::WithLocaleThousands(coins); }};
};

} // namespace Quillaby
