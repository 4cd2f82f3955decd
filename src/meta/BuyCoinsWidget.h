#pragma once

#include "meta/SubscriberList.h"
#include "platform/scene/Behaviour.h"
#include "platform/util/Format.h"
#include "ui/CountingNumber.h"

#include <optional>

namespace Quillaby::Platform::Gui
{
class Label;
}

namespace Quillaby
{

struct GameConfiguration;
class CoinsSystem;

// The coin balance on a screen, kept up to date (counting to each new
// balance), and the way to the coin shop. While something covers an open
// coin shop (the store's "You purchased" alert) a new balance waits, and
// counts once the shop is on top again, with the bought coins' flight.
class BuyCoinsWidget : public Platform::Behaviour
{
public:
    const GameConfiguration* gameConfig = nullptr;
    CoinsSystem* coinsSystem = nullptr;
    Platform::Gui::Label* numCoinsText = nullptr;

    void OnBuyButtonPressed();

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    void Show(int coins);
    bool IsShopCovered() const;

    // Ends with the widget.
    Subscription subscription;
    CountingNumber shownCoins{[](int coins) { return Platform::WithLocaleThousands(coins); }};
    std::optional<int> waiting;
};

} // namespace Quillaby
