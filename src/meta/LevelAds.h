#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

namespace Quillaby::Platform
{
namespace Commerce
{
class IAdvertisingService;
}
namespace Gui
{
class Button;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

// A button that shows a video of the advertising service, and may be pressed
// only while one is ready. It gives nothing for it.
class LevelAds : public Platform::Behaviour
{
public:
    static constexpr const char* RewardedVideoPlacement = "rewardedVideo";

    std::string placementId = RewardedVideoPlacement;
    // The UI button on the same object, found on the first frame.
    Platform::Gui::Button* adButton = nullptr;
    // The advertising service's identifier of the game.
    std::string gameId;

    virtual void ShowAd();

protected:
    void Start() override;
    void Update(float deltaTime) override;

    Platform::Commerce::IAdvertisingService* Ads() const { return ads; }

private:
    Platform::Commerce::IAdvertisingService* ads = nullptr;
};

} // namespace Quillaby
