#pragma once

#include "meta/SubscriberList.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Gui
{
class Label;
}

namespace Quillaby
{

struct GameConfiguration;
class CoinsSystem;

// The coin balance on a screen, kept up to date, and the way to the coin shop.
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
};

} // namespace Quillaby
