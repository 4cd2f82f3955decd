#pragma once

#include "core/PlatformParts.h"
#include "meta/SubscriberList.h"
#include "platform/scene/Behaviour.h"
#include "platform/util/TimeSpan.h"
#include "ui/CountingNumber.h"

#include <string>

namespace Quillaby
{

struct GameConfiguration;
class CheckForFreeLives;

// The lives counter: a heart, the count (counting to each new one), "Full"
// or the time to the next life, and a button (in its enabled look while
// lives are missing) to the lives popup.
class BuyLivesWidget : public Platform::Behaviour
{
public:
    const GameConfiguration* gameConfig = nullptr;
    const Platform::Render::Sprite* enabledLifeSprite = nullptr;
    const Platform::Render::Sprite* disabledLifeSprite = nullptr;
    Platform::Gui::Image* lifeImage = nullptr;
    Platform::Gui::Label* numLivesText = nullptr;
    Platform::Gui::Label* timeToNextLifeText = nullptr;
    // Before the time to the next life ("Next life in "); the full lives' text has none.
    std::string CountdownPrefix;
    Platform::Gui::Image* buttonImage = nullptr;
    const Platform::Render::Sprite* enabledButtonSprite = nullptr;
    const Platform::Render::Sprite* disabledButtonSprite = nullptr;

    void OnBuyButtonPressed();
    void OnLivesCountdownUpdated(Platform::TimeSpan remaining, int lives);
    void OnLivesCountdownFinished(int lives);

protected:
    void Start() override;

private:
    void ShowLives(int lives);

    CheckForFreeLives* freeLivesChecker = nullptr;
    // Ends with the widget.
    Subscription subscription;
    CountingNumber shownLives{[](int lives) { return std::to_string(lives); }};
};

} // namespace Quillaby
